/*
 * Decides whether a card shows its upgrade badge and in which colour. Each enabling hides the
 * badge and runs UpdateInfo after a short delay; after that, changes in card or coin counts run it
 * again. UpdateInfo reads the inventory and the wallet afresh for the card found in Awake, so the
 * component keeps no counts of its own.
 */
#include "ui/widgets/cards/UnitCardUpgradeInfo.h"

#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/app/IWalletService.h"
#include "core/managers/InventoryManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/panels/PopupUI.h"
#include "ui/widgets/cards/UnitCard.h"


namespace Vantu::UI {

namespace {

constexpr float UPDATE_DELAY = 0.1f;

void ShowObject(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

/// A popup the running UI never created is not shown.
bool IsPopupShowed(IUIController& ui, PanelKind kind) {
    PopupUI* popup = ui.FindPopup(kind);
    return popup != nullptr && popup->IsShowed();
}

}  // namespace

void UnitCardUpgradeInfo::Awake() {
    UIElement::Awake();
    _parentCard = gameObject()->GetComponentInParent<UnitCard>();
    Subscribe();
}

void UnitCardUpgradeInfo::Subscribe() {
    UIElement::Subscribe();
    GameEvents::OnCardsCountChanged = GameEvents::OnCardsCountChanged + HANDLER(this, UnitCardUpgradeInfo::UpdateInfo);
    GameEvents::OnWalletCoinsCountChanged =
        GameEvents::OnWalletCoinsCountChanged + HANDLER(this, UnitCardUpgradeInfo::UpdateInfo);
}

void UnitCardUpgradeInfo::Unsubscribe() {
    UIElement::Unsubscribe();
    GameEvents::OnCardsCountChanged = GameEvents::OnCardsCountChanged - HANDLER(this, UnitCardUpgradeInfo::UpdateInfo);
    GameEvents::OnWalletCoinsCountChanged =
        GameEvents::OnWalletCoinsCountChanged - HANDLER(this, UnitCardUpgradeInfo::UpdateInfo);
}

void UnitCardUpgradeInfo::OnEnable() {
    UIElement::OnEnable();
    // Hidden at once, so that a card enabled again does not show its earlier badge during the
    // delay.
    ShowObject(_upgradeGo, false);
    // A moment later, once the card this badge sits on has been set up.
    Ref<UnitCardUpgradeInfo> self(this);
    TweenExtensions::TweenDelay(this, UPDATE_DELAY)->OnComplete([self] {
        // Skipped if the badge was destroyed during the delay.
        if (UnitCardUpgradeInfo* live = self.Get()) live->UpdateInfo();
    });
}

bool UnitCardUpgradeInfo::IsUpgradePlace() {
    IUIController* ui = UIController::Instance();
    // Without a UI controller no place counts as one for upgrades, so the badge stays hidden.
    if (ui == nullptr) return false;
    return IsPopupShowed(*ui, PanelKind::PreBattleInfo) || IsPopupShowed(*ui, PanelKind::UpgradeDeckGuide) ||
           ui->IsScreen(PanelKind::Inventory);
}

void UnitCardUpgradeInfo::UpdateInfo() {
    UnitCard* card = _parentCard.Get();
    // The kind must be known before the inventory lookups below, which are all made by kind.
    if (card == nullptr || card->GetEntityType() == MortalEntityType::None) {
        ShowObject(_upgradeGo, false);
        return;
    }
    using Managers::InventoryManager;
    const MortalEntityType kind = card->GetEntityType();
    const int cards = InventoryManager::GetEntitySave(kind).CardsCount;
    const bool hasCards = cards >= InventoryManager::GetUnitCardsNeededCount(kind, -1);
    ShowObject(_upgradeGo, IsUpgradePlace() && !card->IsEnemy() && hasCards);

    IWalletService* wallet = Services::Wallet();
    // A missing wallet counts as 0 coins, which gives yellow for any upgrade with a cost above 0.
    const int coins = wallet != nullptr ? wallet->GetWallet(WalletType::Coins, false) : 0;
    // Equal is enough: at a cost of 200, 200 coins give green and 199 yellow.
    const bool affordable = coins >= InventoryManager::GetUnitUpgradeCost(kind, true);
    ShowObject(_upgradeGoGreen, affordable);
    ShowObject(_upgradeGoYellow, !affordable);
}

}  // namespace Vantu::UI
