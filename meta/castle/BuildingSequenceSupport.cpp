#include "meta/castle/BuildingSequenceSupport.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/services/ads/IAdsService.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/GameObject.h>

namespace Vantu::BuildingMeta::SequenceSupport {

int WalletBricks() {
    IWalletService* wallet = Services::Wallet();
    return wallet == nullptr ? 0 : wallet->GetWallet(WalletType::Bricks, false);
}

// STAND-IN: tutorial service
bool IsBuildingTutorialShowed() { return false; }

/// The rivals popup has changes when the player's place is now better than
/// the place of the score it showed last; that score is the popup's own, and
/// nothing keeps it yet.
// STAND-IN: leaderboard screens
bool RivalsPopupHasChanges() { return false; }

bool IsPopupActive(PanelKind kind) {
    IUIController* ui = Services::UI();
    UI::PopupUI* popup = ui == nullptr ? nullptr : ui->FindPopup(kind);
    return popup != nullptr && popup->gameObject()->activeInHierarchy();
}

bool IsScreen(PanelKind kind) {
    IUIController* ui = Services::UI();
    return ui != nullptr && ui->IsScreen(kind);
}

void ChangeScreen(PanelKind kind) {
    if (IUIController* ui = Services::UI()) ui->ChangeScreen(kind, true);
}

bool ShowPopup(PanelKind kind) {
    IUIController* ui = Services::UI();
    return ui != nullptr && ui->ShowPopup(kind) != nullptr;
}

void ShowAfterBuildingInterstitial() {
    if (IAdsService* ads = Services::Ads()) ads->ShowAfterBuildingIntersitial();
}

}  // namespace Vantu::BuildingMeta::SequenceSupport
