#include "core/services/ui/UIService.h"

#include "ui/framework/IUIController.h"
#include "ui/framework/UIController.h"

namespace Vantu {

IUIController* UIService::Instance() { return UI::UIController::Instance(); }

void UIService::GameInitEvent() {
    if (IUIController* ui = Instance()) ui->HideAll();
}

}  // namespace Vantu
