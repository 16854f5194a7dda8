/*
 * Lists the title panel's two references for the field macro, with no logic.
 */
#include "ui/widgets/wallets/TitleUI.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/widgets/Button.h>
#include <engine/ui/widgets/EventTrigger.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(TitleUI, Entity, SettingsButton, TapToStartTrigger)

}  // namespace Vantu::UI
