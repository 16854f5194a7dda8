/*
 * Registers the panel framework's types by name in one call, DataUI as an asset and the others as
 * components.
 */
#include "ui/framework/panels/PanelTypes.h"

#include "ui/framework/DataUI.h"
#include "ui/framework/TransitionController.h"
#include "ui/framework/UIController.h"
#include "ui/framework/panels/BaseUI.h"
#include "ui/popups/SplashUI.h"
#include "ui/popups/StorageUI.h"
#include "ui/popups/UpdateUI.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterPanelTypes() {
    // The string is the registered name and does not follow a rename of the class, so anything
    // that looks the type up by name depends on this spelling.
    TypeRegistry::RegisterComponent<UIController>("UIController");
    TypeRegistry::RegisterComponent<TransitionController>("TransitionController");
    TypeRegistry::RegisterAsset<DataUI>("DataUI");
    TypeRegistry::RegisterComponent<BaseUI>("BaseUI");
    TypeRegistry::RegisterComponent<SplashUI>("SplashUI");
    TypeRegistry::RegisterComponent<UpdateUI>("UpdateUI");
    TypeRegistry::RegisterComponent<StorageUI>("StorageUI");
}

}  // namespace Vantu::UI
