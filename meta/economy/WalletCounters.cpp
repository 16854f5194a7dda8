#include "meta/economy/WalletCounters.h"

#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/panels/ScreenPartUI.h"
#include "ui/widgets/counters/WalletMasters.h"
#include "ui/widgets/wallets/WalletPartUI.h"

#include <engine/core/GameObject.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::Managers {
namespace {

/// The counter of the first currency bar of that currency under `root`.
UI::WalletMaster* BarCounter(::RectTransform* root, WalletType walletType) {
    for (UI::WalletPartUI* bar : root->GetComponentsInChildren<UI::WalletPartUI>(true)) {
        UI::WalletMaster* master = bar->GetMaster();
        if (master != nullptr && master->GetWalletType() == walletType) return master;
    }
    return nullptr;
}

/// The bricks counter of the looting bar while the looting screen is current.
UI::WalletMaster* LootingCounter(IUIController* ui) {
    if (!ui->IsScreen(PanelKind::CastleLooting)) return nullptr;
    UI::ScreenPartUI* bar = ui->FindPart(PanelKind::CastleLootingBar);
    return bar != nullptr ? bar->GetComponentInChildren<UI::WalletMasterBricks>(true) : nullptr;
}

}  // namespace

UI::WalletMaster* WalletCounters::Find(WalletType walletType) {
    IUIController* ui = Services::UI();
    ::RectTransform* root = ui != nullptr ? ui->Container() : nullptr;
    if (root == nullptr) return nullptr;
    switch (walletType) {
        // Cards and raid points have no bar: their counters sit in the menu's
        // bottom bar and in the raids popup.
        case WalletType::Cards: return root->GetComponentInChildren<UI::WalletMasterCards>(true);
        case WalletType::RaidPoint: return root->GetComponentInChildren<UI::WalletMasterRaidPoints>(true);
        case WalletType::Bricks:
            // While the looting screen shows, the bricks land on its bar's own counter.
            if (UI::WalletMaster* looting = LootingCounter(ui)) return looting;
            return BarCounter(root, walletType);
        default: return BarCounter(root, walletType);
    }
}

}  // namespace Vantu::Managers
