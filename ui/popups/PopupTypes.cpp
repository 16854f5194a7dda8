/*
 * Registers four popup components with the type registry, under strings equal to their class
 * names. A renamed class keeps its registered name unless the string is changed too.
 */
#include "ui/popups/PopupTypes.h"

#include "ui/popups/RateUsPopupUI.h"
#include "ui/popups/SettingsUI.h"
#include "ui/popups/UniformInfoUI.h"
#include "ui/popups/UniformLoadscreenUI.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterPopupTypes() {
    TypeRegistry::RegisterComponent<SettingsUI>("SettingsUI");
    TypeRegistry::RegisterComponent<RateUsPopupUI>("RateUsPopupUI");
    TypeRegistry::RegisterComponent<UniformInfoUI>("UniformInfoUI");
    TypeRegistry::RegisterComponent<UniformLoadscreenUI>("UniformLoadscreenUI");
}

}  // namespace Vantu::UI
