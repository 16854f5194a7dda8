#include "ui/particles/ParticleSystemUITypes.h"

#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/events/UIMethods.h>

#include "ui/particles/ParticleSystemUI.h"

namespace Vantu::VFX {

void RegisterParticleSystemUITypes() {
    // The modules are nested records of the component: they need no entry of their own.
    TypeRegistry::RegisterComponent<ParticleSystemUI>("ParticleSystemUI");
    // Buttons and animation events start and stop effects from templates.
    UIMethods::Register<ParticleSystemUI>("Play", &ParticleSystemUI::Play);
    UIMethods::Register<ParticleSystemUI>("Pause", &ParticleSystemUI::Pause);
    UIMethods::Register<ParticleSystemUI>("Stop", &ParticleSystemUI::Stop);
}

}  // namespace Vantu::VFX
