#include "ui/UITypes.h"

#include "ui/framework/buttons/UIFrameworkWidgetTypes.h"
#include "ui/framework/layout/LayoutComponentTypes.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/widgets/tweens/TweenComponentTypes.h"

namespace Vantu::UI {

void RegisterUITypes() {
    RegisterPanelTypes();
    RegisterUIFrameworkWidgetTypes();
    RegisterLayoutComponentTypes();
    RegisterTweenComponentTypes();
}

}  // namespace Vantu::UI
