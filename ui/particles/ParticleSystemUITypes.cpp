#include "ui/particles/ParticleSystemUITypes.h"

#include <engine/serialization/TypeRegistry.h>

#include "ui/particles/ParticleSystemUI.h"

namespace Vantu::VFX {

void RegisterParticleSystemUITypes() {
    // The modules are nested records of the component: they need no entry of their own.
    TypeRegistry::RegisterComponent<ParticleSystemUI>("ParticleSystemUI");
}

}  // namespace Vantu::VFX
