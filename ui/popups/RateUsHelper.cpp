/*
 * Offers the rating in two steps, first the game's own popup and then the publisher SDK's prompt.
 */
#include "ui/popups/RateUsHelper.h"

#include "core/app/Services.h"
#include "core/util/Debug.h"
#include "core/services/ui/IUIController.h"
#include "ui/popups/RateUsPopupUI.h"

#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/PublisherSdk.h>

namespace Vantu::UI {

namespace {
// Nothing preselected: the player picks the stars.
constexpr int NO_RATING = 0;
}

bool RateUsHelper::Show() {
    if (IUIController* ui = Services::UI()) {
        ui->ShowPopup<RateUsPopupUI>();
    } else {
        Debug::LogWarning("RateUsHelper: no UI to show the rate-us popup on");
    }
    // Runs without a UI controller as well, so a missing one costs only the popup.
    PublisherSdk::Instance().ShowRateAppPrompt(NO_RATING);
    return true;
}

}  // namespace Vantu::UI
