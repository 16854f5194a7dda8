/*
 * Draws a unit's inventory card and carries out its coin upgrade. Init chooses between the locked,
 * card progress and upgrade button states. A press on the active button reaches
 * OnBuyButtonClicked, which takes the coins, asks the inventory for the upgrade, announces the
 * start and finishes through AnimatorIncreaceFinished. _upgradeAnimationproceeded marks the card
 * as busy in between: it blocks a second purchase and makes Reinit do nothing, so the failure
 * paths clear it before they redraw.
 */
#include "screens/inventory/InventoryCard.h"

#include "core/app/ILocationsService.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/app/EngineConstants.h"
#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/services/localisation/ILocalisationService.h"
#include "ui/widgets/UIHelper.h"
#include "ui/widgets/fills/UIFillBase.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>

#include <algorithm>

namespace Vantu::UI {

using Managers::InventoryManager;

namespace {

// Units whose unlock base lies past this are not in the game yet.
constexpr int COMING_SOON_BASE = 9999;

void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* live = text.Get()) live->SetText(value);
}

std::string Localised(const std::string& id) {
    std::string value;
    ILocalisationService* localisation = Services::Localisation();
    // An id without a translation is returned unchanged, so the label shows the key.
    if (localisation == nullptr || !localisation->TryGetLocalizedValue(id, value)) return id;
    return value;
}

}  // namespace

VANTU_DEFINE_FIELDS(InventoryCard, UnitCard, _upgradeButtonContainer, _progressContainer, _lockedInventoryContainer,
                 _addedCountContainer, _activeBuyButton, _inactiveBuyButton, _upgradeCostTexts, _upgradeDiscountTexts,
                 _cardsProgress, _cardsProgressText, _progressImage, _addedCountText, _restrictionText,
                 _coinsFlyTarget, _dockBadge, _reachCastleId, _reachLevelId, _progressSpriteDefault,
                 _progressSpriteFull)

void InventoryCard::SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

void InventoryCard::Awake() {
    UnitCard::Awake();
    if (VButton* buy = _activeBuyButton.Get()) {
        // The closure supplies the currency reason that OnBuyButtonClicked needs. It is added once
        // here, since Init runs again on each reuse.
        buy->onClick.AddListener(Handler<>::Closure(
            this, 0, [this] { OnBuyButtonClicked(CurrencyFlowReason::Progression); }, "InventoryCard::OnBuy"));
    }
}

void InventoryCard::OnReturnedToPool() {
    UnitCard::OnReturnedToPool();
    // The badge feature has to be enabled again before the next Init, which reads this flag at its
    // end.
    _showBadge = false;
    _upgradeAnimationproceeded = false;
    _upgradeEndPending = false;
}

void InventoryCard::Init(MortalEntityType entityType, ClickHandler onClick, bool checkEnergy) {
    UnitCard::Init(entityType, std::move(onClick), checkEnergy);
    // ShowDeckBadge only ever turns the badge on, so one left by the previous unit is hidden here.
    SetActive(_dockBadge, false);
    _upgradeAnimationproceeded = false;
    // Availability is decided before the card counts. For an available unit, 7 of 10 cards shows
    // the progress, and 10 of 10 or more shows the upgrade button.
    const bool available = InventoryManager::IsUnitAvailable(entityType);
    if (!available) {
        EnableLockedInfo();
    } else if (InventoryManager::GetUnitCardsCurrentCount(entityType) <
               InventoryManager::GetUnitCardsNeededCount(entityType, -1)) {
        EnableProgressContainer(false, -1, -1);
    } else {
        EnableButtonContainer(true);
    }
    EnablePowerInfo(0);
    if (available) EnableLevelInfo(true);
    EnableNameInfo();
    ShowDeckBadge();
}

void InventoryCard::Reinit() {
    // A caller that wants a redraw during an upgrade must clear the flag first.
    if (UpgradeInProgress()) return;
    UnitCard::Reinit();
}

void InventoryCard::Grayscale(bool isActive) {
    (void)isActive;
    SetRarity(_entityStats.GetCurrentRarity());
}

void InventoryCard::DisableContainers() {
    UnitCard::DisableContainers();
    SetActive(_upgradeButtonContainer, false);
    SetActive(_progressContainer, false);
    SetActive(_lockedInventoryContainer, false);
    SetActive(_addedCountContainer, false);
    // Each state shows only the buy button it needs.
    if (VButton* active = _activeBuyButton.Get()) active->gameObject()->SetActive(false);
    if (VButton* inactive = _inactiveBuyButton.Get()) inactive->gameObject()->SetActive(false);
}

void InventoryCard::SetBuyButtonsInteractable(bool interactable) {
    if (VButton* active = _activeBuyButton.Get()) active->SetInteractable(interactable);
    if (VButton* inactive = _inactiveBuyButton.Get()) inactive->SetInteractable(interactable);
}

void InventoryCard::EnableButtonContainer(bool autoUpdateTexts) {
    // Undoes the lock that OnBuyButtonClicked puts on both buttons.
    SetBuyButtonsInteractable(true);
    SetActive(_upgradeButtonContainer, true);
    // The same cost feeds the labels and the wallet check, so the shown price is the one tested.
    const int cost = InventoryManager::GetUnitUpgradeCost(_entityType, true);
    if (autoUpdateTexts) {
        for (const Ref<Text>& text : _upgradeCostTexts) SetText(text, UIHelper::ShortenNumber(cost));
    }
    UpdateDiscountTexts();
    IWalletService* wallet = Services::Wallet();
    // Without a wallet the card counts as unable to pay and shows the inactive button.
    const bool canPay = wallet != nullptr && wallet->CanBuy(WalletType::Coins, cost);
    // Only the one to show is switched: Init has turned both off.
    if (canPay) {
        if (VButton* active = _activeBuyButton.Get()) active->gameObject()->SetActive(true);
    } else if (VButton* inactive = _inactiveBuyButton.Get()) {
        inactive->gameObject()->SetActive(true);
    }
}

void InventoryCard::DisableButtonContainer() { SetActive(_upgradeButtonContainer, false); }

void InventoryCard::UpdateDiscountTexts() {
    const int discount = InventoryManager::GetUnitCurrentUpgradeDiscount(_entityType);
    for (const Ref<Text>& text : _upgradeDiscountTexts) {
        Text* live = text.Get();
        if (live == nullptr) continue;
        live->gameObject()->SetActive(discount > 0);
        if (discount > 0) live->SetText("-" + UIHelper::ShortenNumber(discount));
    }
}

void InventoryCard::EnableProgressContainer(bool animation, int overridedLastCount, int overridedTargetCount) {
    // The count-up of freshly received cards belongs to the card rewards.
    // STAND-IN: menu screens (the animated count)
    (void)animation;
    (void)overridedLastCount;
    // An override of 0 is taken as a real count; only a negative one falls back to the saved
    // count.
    const int target =
        overridedTargetCount >= 0 ? overridedTargetCount : InventoryManager::GetUnitCardsCurrentCount(_entityType);
    const int needed = InventoryManager::GetUnitCardsNeededCount(_entityType, -1);
    // 3 of 10 gives 0.3, and 12 of 10 is clamped to 1 although the text still shows both numbers.
    // A need of 0 counts as full, which also avoids dividing by zero.
    const float progress =
        needed > 0 ? std::clamp(static_cast<float>(target) / static_cast<float>(needed), 0.0f, 1.0f) : 1.0f;
    SetActive(_progressContainer, true);
    if (Image* image = _progressImage.Get()) {
        // The full sprite needs the whole amount: 9 of 10 still shows the default one.
        image->SetSprite(progress >= 1.0f ? _progressSpriteFull.Get() : _progressSpriteDefault.Get());
    }
    if (UIFillBase* fill = _cardsProgress.Get()) {
        fill->SetMinMaxValue(0.0f, static_cast<float>(needed));
        fill->UpdateFill01(progress);
    }
    SetText(_cardsProgressText, UIHelper::ShortenNumber(target) + "/" + UIHelper::ShortenNumber(needed));
    if (GameObject* container = _progressContainer.Get()) container->transform()->SetLocalScale(Vector3::one());
}

void InventoryCard::DisableProgressContainer() { SetActive(_progressContainer, false); }

void InventoryCard::EnableLockedInfo() {
    UnitCard::EnableLockedInfo();
    SetActive(_lockedInventoryContainer, true);
    SetText(_restrictionText, RestrictionText());
    // The unlock offer button.
    // STAND-IN: menu screens (offers)
}

std::string InventoryCard::RestrictionText() const {
    const int unlockBase = InventoryManager::GetUnitUnlockBase(_entityType);
    // The limit itself is not included: 9999 still goes on to the conditions below, 10000 does
    // not.
    if (unlockBase > COMING_SOON_BASE) return "Coming soon";
    ILocationsService* locations = Services::Locations();
    // Without the service the player counts as being at location 0, so a unit with a base above 0
    // shows the castle condition.
    const int location = locations != nullptr ? locations->GetCurrentLocationIndex() : 0;
    // Indices start at 0 and the text counts from 1: at location 1, a unit with base 3 shows 4.
    // Once the base is reached, the text names the level instead.
    if (location < unlockBase) return Format(Localised(_reachCastleId), unlockBase + 1);
    return Format(Localised(_reachLevelId),
                  InventoryManager::GetUnitUnlockIndex(_entityType) + EngineConstants::LEVEL_INDEXING_STARTS_FROM);
}

void InventoryCard::ShowDeckBadge() {
    if (!_showBadge || _dockBadge.Get() == nullptr || !InventoryManager::DeckSelectAvailable() ||
        !InventoryManager::IsUnitAvailable(_entityType)) {
        return;
    }
    const std::vector<MortalEntityType>& deck = InventoryManager::GetDeckUnits();
    // A unit outside the deck leaves both the badge and the selection untouched.
    if (std::find(deck.begin(), deck.end(), _entityType) == deck.end()) return;
    SetActive(_dockBadge, true);
    SetSelected(true);
}

void InventoryCard::OnBuyButtonClicked(CurrencyFlowReason flowReason) {
    IWalletService* wallet = Services::Wallet();
    // Read once and used for the check, the payment and the refund, so the coins handed back equal
    // the coins taken even if the cost changes in between.
    const int price = InventoryManager::GetUnitUpgradeCost(_entityType, true);
    if (UpgradeInProgress() || wallet == nullptr || !wallet->CanBuy(WalletType::Coins, price)) return;
    Reinit();
    // Set after Reinit, which would otherwise be skipped. From here on, another press stops at the
    // check above.
    _upgradeAnimationproceeded = true;
    SetBuyButtonsInteractable(false);
    // The card takes the coins, then the inventory spends the cards without
    // a second payment; a refused upgrade hands the coins back.
    if (!wallet->TryBuy(WalletType::Coins, CurrencyFlowReason::UnitUpgraded, CurrencyFlowPlace::Inventory, price)) {
        // The payment can still fail after CanBuy. The flag is cleared first, or Reinit would
        // return early and leave the buttons locked.
        _upgradeAnimationproceeded = false;
        Reinit();
        return;
    }
    if (!InventoryManager::UpgradeUnit(_entityType, flowReason, true)) {
        // Uses the same currency, reason and place as the payment.
        wallet->AddWallet(WalletType::Coins, CurrencyFlowReason::UnitUpgraded, CurrencyFlowPlace::Inventory, price,
                          false);
        _upgradeAnimationproceeded = false;
        Reinit();
        return;
    }
    // The stars of the new level, credited once per upgrade.
    wallet->AddWallet(WalletType::Stars, CurrencyFlowReason::Progression, CurrencyFlowPlace::Inventory,
                      InventoryManager::GetUnitCurrentUpgradeLevel(_entityType), false);
    // Raised once the coins, cards and stars are settled, so listeners see the final amounts.
    Raise(GameEvents::OnUnitStartUpgrading, static_cast<UnitCard*>(this));
    // Must be set before AnimatorIncreaceFinished, which raises the end event only when it finds
    // this flag.
    _upgradeEndPending = true;
    // The coin flight, the fill and the level-up clip that end the upgrade
    // on screen; without them the new level shows at once.
    // STAND-IN: menu screens (upgrade animations)
    AnimatorIncreaceFinished();
}

void InventoryCard::AnimatorIncreaceFinished() {
    // The base sets the card up again, which shows the new level and clears
    // the upgrade flag: listeners see the card as no longer upgrading.
    UnitCard::AnimatorIncreaceFinished();
    if (_upgradeEndPending) {
        // Cleared before the event, so a listener that leads back here does not announce the end
        // twice. A call without a paid upgrade announces nothing.
        _upgradeEndPending = false;
        Raise(GameEvents::OnUnitEndUpgrading, static_cast<UnitCard*>(this));
    }
    _upgradeAnimationproceeded = false;
}

}  // namespace Vantu::UI
