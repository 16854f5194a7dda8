/*
 * Ties each layout component class to a string name in the type registry, through one fixed list
 * that takes effect when the function is called. A new component needs both its include above and
 * its own line in the list.
 */
#include "ui/framework/layout/LayoutComponentTypes.h"

#include "ui/framework/layout/BoxHoleUI.h"
#include "ui/framework/layout/FlexImageHelperUI.h"
#include "ui/framework/layout/FlexImageUI.h"
#include "ui/framework/layout/MaskMovingUI.h"
#include "ui/framework/layout/ObjectSwitcherByGold.h"
#include "ui/framework/layout/RichTextUI.h"
#include "ui/framework/layout/ScrollInfinityUI.h"
#include "ui/framework/layout/ScrollRectPages.h"
#include "ui/framework/layout/SmoothRectTransformUI.h"
#include "ui/framework/layout/UIAlphaTransition.h"
#include "ui/framework/layout/UILayoutHandler.h"
#include "ui/framework/layout/UILockToObject.h"
#include "ui/framework/layout/UIScrollPageTitle.h"
#include "ui/framework/layout/UIVideoPlayer.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

// Every string here repeats its class name. For classes such as `BoxHoleUI`, `FlexImageUI` and
// `RichTextUI` it is also what `TypeName()` returns, so renaming one means changing the class,
// that method and this entry together. The strings are plain literals, and the compiler will not
// notice when one of them no longer matches its class.
void RegisterLayoutComponentTypes() {
    TypeRegistry::RegisterComponent<ScrollRectPages>("ScrollRectPages");
    TypeRegistry::RegisterComponent<UIScrollPageTitle>("UIScrollPageTitle");
    TypeRegistry::RegisterComponent<UILayoutHandler>("UILayoutHandler");
    TypeRegistry::RegisterComponent<ObjectSwitcherByGold>("ObjectSwitcherByGold");
    TypeRegistry::RegisterComponent<UIVideoPlayer>("UIVideoPlayer");
    TypeRegistry::RegisterComponent<FlexImageUI>("FlexImageUI");
    TypeRegistry::RegisterComponent<FlexImageHelperUI>("FlexImageHelperUI");
    TypeRegistry::RegisterComponent<MaskMovingUI>("MaskMovingUI");
    TypeRegistry::RegisterComponent<SmoothRectTransformUI>("SmoothRectTransformUI");
    TypeRegistry::RegisterComponent<UILockToObject>("UILockToObject");
    TypeRegistry::RegisterComponent<UIAlphaTransition>("UIAlphaTransition");
    TypeRegistry::RegisterComponent<BoxHoleUI>("BoxHoleUI");
    TypeRegistry::RegisterComponent<ScrollInfinityUI>("ScrollInfinityUI");
    TypeRegistry::RegisterComponent<RichTextUI>("RichTextUI");
}

}  // namespace Vantu::UI
