/*
 * Reports a failed purchase in the information popup and keeps the loading screen up until that
 * popup closes.
 */
#include "ui/popups/UniformLoadscreenUI.h"

#include "core/app/Services.h"
#include "core/util/Debug.h"
#include "core/services/ui/IUIController.h"
#include "ui/popups/UniformInfoUI.h"

namespace Vantu::UI {

namespace {
constexpr const char* FAIL_HEADER = "Purchase failed";
constexpr const char* FAIL_BODY = "whoops, something went wrong...";
}  // namespace

void UniformLoadscreenUI::ShowFailBox() {
    IUIController* ui = Services::UI();
    UniformInfoUI* box = ui != nullptr ? ui->GetPopup<UniformInfoUI>() : nullptr;
    if (box == nullptr) {
        // Without the box the player would be left under a screen nothing takes away.
        Debug::LogError("UniformLoadscreenUI: no information popup to report the failed purchase");
        Hide(false);
        return;
    }
    // Attached before the box is shown, so a closing cannot come before the handler.
    box->AddEventClose(HANDLER(this, UniformLoadscreenUI::HideAfterFailBox));
    ui->ShowPopup<UniformInfoUI>();
    // Filled after being shown, in the order the box expects; Init also resets its button to "OK".
    box->Init(FAIL_HEADER, FAIL_BODY);
}

void UniformLoadscreenUI::HideAfterFailBox() { Hide(false); }

}  // namespace Vantu::UI
