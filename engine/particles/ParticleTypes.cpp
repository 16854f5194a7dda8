/*
 * Makes the ParticleSystem component known to the TypeRegistry under its name.
 */
#include <engine/particles/ParticleTypes.h>

#include <engine/particles/ParticleSystem.h>
#include <engine/serialization/TypeRegistry.h>

void RegisterEngineParticleTypes() { TypeRegistry::RegisterComponent<ParticleSystem>("ParticleSystem"); }
