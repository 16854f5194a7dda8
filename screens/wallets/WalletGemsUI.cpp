/*
 * Adds a plus button to the gems wallet: Subscribe hooks it, and a tap in the menu scene switches
 * to the shop panel, then scrolls the shop to its gems.
 */
#include "screens/wallets/WalletGemsUI.h"

#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "screens/MenuButtonsPanelUI.h"
#include "screens/ShopUI.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/buttons/VButton.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(WalletGemsUI, WalletPartOf<WalletMasterGems>, _plusButton)

void WalletGemsUI::Subscribe() {
    WalletPartOf<WalletMasterGems>::Subscribe();
    if (VButton* button = _plusButton.Get()) button->onClick.AddListener(HANDLER(this, WalletGemsUI::OnPlusButtonClicked));
}

void WalletGemsUI::OnPlusButtonClicked() {
    ISceneService* scenes = Services::Scene();
    IUIController* ui = Services::UI();
    // With either service absent, or in a scene other than the menu, the tap is ignored.
    if (scenes == nullptr || ui == nullptr || !scenes->IsMenuScene()) return;
    // A menu scene without its bar or shop (a bare test scene) has nothing to open.
    if (MenuButtonsPanelUI* panel = ui->GetPart<MenuButtonsPanelUI>()) panel->ShowMenuPanel(MenuButtonType::Shop);
    // Comes after the panel switch, but still runs when the bar is absent.
    if (ShopUI* shop = ui->GetScreen<ShopUI>()) shop->ScrollToGems();
}

}  // namespace Vantu::UI
