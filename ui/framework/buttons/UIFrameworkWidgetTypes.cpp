/*
 * Binds name strings to the component classes of the widgets, and to two of their methods, in one
 * plain run of registrations. A class added to the widgets needs its own line here to be found by
 * name in the registry.
 */
#include "ui/framework/buttons/UIFrameworkWidgetTypes.h"

#include "ui/framework/buttons/HapticUI.h"
#include "ui/framework/buttons/UIButtonBlinkAnimation.h"
#include "ui/framework/buttons/UIButtonSound.h"
#include "ui/framework/buttons/VAdsButton.h"
#include "ui/framework/buttons/VAdsButtonState.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/framework/buttons/VButtonScrollPage.h"
#include "ui/framework/lists/ItemsGridLayoutGroup.h"
#include "ui/framework/lists/ListHeader.h"
#include "ui/framework/tabs/LeaderboardPanelButton.h"
#include "ui/framework/tabs/NotificationTracker.h"

#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/events/UIMethods.h>

namespace Vantu::UI {

void RegisterUIFrameworkWidgetTypes() {
    TypeRegistry::RegisterComponent<VButton>("VButton");
    TypeRegistry::RegisterComponent<VButtonScrollPage>("VButtonScrollPage");
    TypeRegistry::RegisterComponent<VAdsButton>("VAdsButton");
    TypeRegistry::RegisterComponent<VAdsButtonState>("VAdsButtonState");
    // The string equals what the class returns from TypeName, as it does for the sound and blink
    // classes below; keep the two equal when renaming.
    TypeRegistry::RegisterComponent<HapticUI>("HapticUI");
    TypeRegistry::RegisterComponent<UIButtonHaptic>("UIButtonHaptic");
    TypeRegistry::RegisterComponent<UIButtonSound>("UIButtonSound");
    TypeRegistry::RegisterComponent<UITriggerSound>("UITriggerSound");
    TypeRegistry::RegisterComponent<UIButtonBlinkAnimation>("UIButtonBlinkAnimation");
    // Methods are registered for the base classes only: UIButtonHaptic inherits Haptic and
    // UITriggerSound inherits PlaySound, and neither declares its own.
    UIMethods::Register<HapticUI>("Haptic", &HapticUI::Haptic);
    UIMethods::Register<UIButtonSound>("PlaySound", &UIButtonSound::PlaySound);

    TypeRegistry::RegisterComponent<ListHeader>("ListHeader");
    TypeRegistry::RegisterComponent<ItemsGridLayoutGroup>("ItemsGridLayoutGroup");

    TypeRegistry::RegisterComponent<PanelButton>("PanelButton");
    TypeRegistry::RegisterComponent<LeaderboardPanelButton>("LeaderboardPanelButton");
    TypeRegistry::RegisterComponent<NotificationTracker>("NotificationTracker");
}

}  // namespace Vantu::UI
