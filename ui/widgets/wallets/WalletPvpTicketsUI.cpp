/*
 * Polls the wallet on every update and compares its ticket count with the PvPManager maximum to
 * decide whether the reload countdown shows, so no change event is needed.
 */
#include "ui/widgets/wallets/WalletPvpTicketsUI.h"

#include "core/app/Services.h"
#include "core/app/IWalletService.h"
#include "core/managers/PvPManager.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(WalletPvpTicketsUI, WalletPartOf<WalletMasterPvpTickets>, _reloadTimer)

void WalletPvpTicketsUI::Update() {
    WalletPartOf<WalletMasterPvpTickets>::Update();
    ::Text* timer = _reloadTimer.Get();
    // If either pointer is null, the timer keeps its last state, though the base update has
    // already run.
    IWalletService* wallet = Services::Wallet();
    if (timer == nullptr || wallet == nullptr) return;
    // A purchase may hold more than the maximum: the timer stays hidden then too.
    const bool full = wallet->GetWallet(WalletType::PvpTickets, true) >= Managers::PvPManager::GetMaxTickets();
    // With a maximum of 5, a count of 4 shows the timer; 5 or 7 hides it.
    timer->gameObject()->SetActive(!full);
    if (!full) timer->SetText(UIHelper::FormatTimeSmart(Managers::PvPManager::GetTicketsReloadTime()));
}

}  // namespace Vantu::UI
