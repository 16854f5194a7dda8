/*
 * Hides the UI on game initialisation, asking Services for the controller on each call.
 */
#include "core/services/ui/UIService.h"

#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"

namespace Vantu {

IUIController* UIService::Instance() { return Services::UI(); }

void UIService::GameInitEvent() {
    if (IUIController* ui = Instance()) ui->HideAll();
}

}  // namespace Vantu
