/*
 * Enters four pooled particle classes in the type registry, each under its own class name.
 * Templates refer to a class by that string, so changing one here breaks them.
 */
#include "entities/effects/PresentationEffectTypes.h"

#include "entities/effects/SupportParticles.h"
#include "entities/effects/SpawnParticles.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

void RegisterPresentationEffectTypes() {
    TypeRegistry::RegisterComponent<SpawnParticlePlayer>("SpawnParticlePlayer");
    TypeRegistry::RegisterComponent<SpawnParticleEnemy>("SpawnParticleEnemy");
    TypeRegistry::RegisterComponent<HealParticle>("HealParticle");
    TypeRegistry::RegisterComponent<TotemParticle>("TotemParticle");
}

}  // namespace Vantu::Entities
