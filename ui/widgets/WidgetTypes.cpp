/*
 * Binds the shared widgets to the string names under which the type registry knows them, so that a
 * template can refer to one by text. One call enters the fill kinds, the count text and the avatar
 * panels, the avatar base class included.
 */
#include "ui/widgets/WidgetTypes.h"

#include "ui/widgets/AnimatedCountUI.h"
#include "ui/widgets/avatars/AvatarDataUI.h"
#include "ui/widgets/fills/UIFillCircle.h"
#include "ui/widgets/fills/UIFillImage.h"
#include "ui/widgets/fills/UIFillImageCurve.h"
#include "ui/widgets/fills/UIFillText.h"
#include "ui/widgets/fills/UIFillTransition.h"
#include "ui/widgets/fills/UIFillTransitionByPage.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterWidgetTypes() {
    TypeRegistry::RegisterComponent<UIFillImage>("UIFillImage");
    TypeRegistry::RegisterComponent<UIFillImageCurve>("UIFillImageCurve");
    TypeRegistry::RegisterComponent<UIFillCircle>("UIFillCircle");
    TypeRegistry::RegisterComponent<UIFillText>("UIFillText");
    TypeRegistry::RegisterComponent<UIFillTransition>("UIFillTransition");
    TypeRegistry::RegisterComponent<UIFillTransitionByPage>("UIFillTransitionByPage");
    TypeRegistry::RegisterComponent<AnimatedCountUI>("AnimatedCountUI");
    // The avatar names are the same strings that these classes return from TypeName(), so keep the
    // two in step when renaming.
    TypeRegistry::RegisterComponent<AvatarDataUI>("AvatarDataUI");
    TypeRegistry::RegisterComponent<PlayerAvatarDataUI>("PlayerAvatarDataUI");
    TypeRegistry::RegisterComponent<OpponentAvatarDataUI>("OpponentAvatarDataUI");
}

}  // namespace Vantu::UI
