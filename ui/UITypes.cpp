#include "ui/UITypes.h"

#include "ui/framework/UIController.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/popups/SplashUI.h"
#include "ui/popups/UpdateUI.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterUITypes() {
    TypeRegistry::RegisterComponent<UIController>("UIController");
    TypeRegistry::RegisterComponent<SplashUI>("SplashUI");
    TypeRegistry::RegisterComponent<UpdateUI>("UpdateUI");
    RegisterPanelTypes();
}

}  // namespace Vantu::UI
