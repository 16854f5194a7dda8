/*
 * Adds the part to the UI controller's active panels when it is enabled and removes it after a
 * finished hide, skipping either step while there is no controller.
 */
#include "ui/framework/panels/ScreenPartUI.h"

#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"

namespace Vantu::UI {

void ScreenPartUI::OnHidden() {
    PanelUI::OnHidden();
    if (IUIController* ui = Services::UI()) ui->RemoveActivePanel(this);
}

void ScreenPartUI::OnEnable() {
    PanelUI::OnEnable();
    if (IUIController* ui = Services::UI()) ui->AddActivePanel(this);
}

}  // namespace Vantu::UI
