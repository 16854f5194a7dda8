#include "ui/widgets/cards/UnitCardUpgradeInfo.h"

#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/app/IWalletService.h"
#include "meta/economy/InventoryManager.h"
#include "screens/InventoryUI.h"
#include "screens/stubs/PreBattleInfoUI.h"
#include "screens/stubs/UpgradeDeckGuideUI.h"
#include "ui/framework/UIController.h"
#include "ui/widgets/cards/UnitCard.h"

#include <stdexcept>

namespace Vantu::UI {

namespace {

constexpr float UPDATE_DELAY = 0.1f;

void ShowObject(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

/// A popup the running UI never created is not shown.
template <class T>
bool IsPopupShowed(IUIController& ui) {
    try {
        T* popup = ui.GetPopup<T>();
        return popup != nullptr && popup->IsShowed();
    } catch (const std::out_of_range&) {
        return false;
    }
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
    ShowObject(_upgradeGo, false);
    // A moment later, once the card this badge sits on has been set up.
    Ref<UnitCardUpgradeInfo> self(this);
    TweenExtensions::TweenDelay(this, UPDATE_DELAY)->OnComplete([self] {
        if (UnitCardUpgradeInfo* live = self.Get()) live->UpdateInfo();
    });
}

bool UnitCardUpgradeInfo::IsUpgradePlace() {
    IUIController* ui = UIController::Instance();
    if (ui == nullptr) return false;
    return IsPopupShowed<PreBattleInfoUI>(*ui) || IsPopupShowed<UpgradeDeckGuideUI>(*ui) || ui->IsScreen<InventoryUI>();
}

void UnitCardUpgradeInfo::UpdateInfo() {
    UnitCard* card = _parentCard.Get();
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
    const int coins = wallet != nullptr ? wallet->GetWallet(WalletType::Coins, false) : 0;
    const bool affordable = coins >= InventoryManager::GetUnitUpgradeCost(kind, true);
    ShowObject(_upgradeGoGreen, affordable);
    ShowObject(_upgradeGoYellow, !affordable);
}

}  // namespace Vantu::UI
