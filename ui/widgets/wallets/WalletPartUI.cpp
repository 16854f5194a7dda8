/*
 * Ties a currency bar's visibility to its counter and works out the plus button's grant. Subscribe
 * hooks screen changes and popups, and both clear the counter's flows. The counter comes from
 * GetMaster, which may return null, so each use checks it first.
 */
#include "ui/widgets/wallets/WalletPartUI.h"

#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/util/ExtensionMethods.h"
#include "core/app/IWalletService.h"
#include "ui/widgets/counters/WalletMaster.h"

#include <engine/ui/CanvasGroup.h>

#include <algorithm>
#include <cmath>

namespace Vantu::UI {

namespace {

// The floor applies to stored amounts below about 5000, where a tenth is less than 500.
constexpr int MIN_FREE_GRANT = 500;
constexpr float FREE_GRANT_SHARE = 0.1f;

}  // namespace

void WalletPartUI::Subscribe() {
    ScreenPartUI::Subscribe();
    GameEvents::OnScreenChanged = GameEvents::OnScreenChanged + HANDLER(this, WalletPartUI::OnScreenChanged);
    GameEvents::OnPopupShowed = GameEvents::OnPopupShowed + HANDLER(this, WalletPartUI::OnPopupShowed);
}

void WalletPartUI::OnScreenChanged(ScreenUI* /*prevScreen*/, ScreenUI* /*newScreen*/) {
    if (WalletMaster* master = GetMaster()) master->ClearFlyWallet();
}

void WalletPartUI::OnPopupShowed(PopupUI* /*popup*/) {
    if (WalletMaster* master = GetMaster()) master->ClearFlyWallet();
}

void WalletPartUI::OnShowed() {
    ScreenPartUI::OnShowed();
    // Set after the base call, so the bar ends up opaque even if it was last left at _hideAlpha.
    SetAlpha(1.0f);
    if (WalletMaster* master = GetMaster()) master->Show();
}

void WalletPartUI::OnHidden() {
    ScreenPartUI::OnHidden();
    SetAlpha(_hideAlpha);
}

void WalletPartUI::SetAlpha(float alpha) {
    if (::CanvasGroup* group = CanvasGroup()) group->SetAlpha(alpha);
}

int WalletPartUI::FreeGrant(int amount) {
    // 12000 grants 1200 and 3000 grants 500. The absolute value makes -8000 grant 800.
    const float tenth = std::fabs(static_cast<float>(amount)) * FREE_GRANT_SHARE;
    return std::max(ExtensionMethods::RoundToInt(tenth), MIN_FREE_GRANT);
}

void WalletPartUI::GrantFree() {
    WalletMaster* master = GetMaster();
    IWalletService* wallet = Services::Wallet();
    // Both are needed: the counter names the currency, and the wallet holds the amount.
    if (master == nullptr || wallet == nullptr) return;
    const WalletType currency = master->GetWalletType();
    const int grant = FreeGrant(wallet->GetWallet(currency, false));
    wallet->AddWallet(currency, CurrencyFlowReason::Silent, CurrencyFlowPlace::Other, grant, false);
}

}  // namespace Vantu::UI
