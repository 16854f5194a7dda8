/*
 * Shows the unit collection as a list of cards, with a count of the units available and the power
 * of the deck. OnShowed builds the cards anew through CreateCards; after that, events for card
 * counts, coins and upgrades refresh the existing cards in place and do not rebuild the list. The
 * query methods read the cards back from the list widget, so they find nothing until it has been
 * filled.
 */
#include "screens/InventoryUI.h"

#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/services/tweens/TweenExtensions.h"
#include "screens/inventory/InventoryCard.h"
#include "ui/widgets/AnimatedCountUI.h"
#include "ui/widgets/cards/CardsList.h"

#include <engine/text/Format.h>
#include <engine/ui/Text.h>
#include <engine/ui/widgets/ScrollRect.h>

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::UI {

using Managers::InventoryManager;

namespace {

// The cards pop in one after another when the screen opens.
constexpr float CARD_SHOW_STAGGER = 0.02f;
// A card jumps to this scale when its turn comes and then grows to full size within
// CARD_SHOW_TIME.
constexpr float CARD_SHOW_START_SCALE = 0.8f;
constexpr float CARD_SHOW_TIME = 0.1f;

/// The collection in unlock order: by castle, then by step within it.
std::vector<MortalEntityType> UnitsInUnlockOrder() {
    std::vector<MortalEntityType> units = InventoryManager::AllUnits();
    const auto key = [](MortalEntityType unit) {
        // Castle 2, step 3 gives 2003, and castle 3, step 0 gives 3000. The order by castle holds
        // only while step indices stay below 1000.
        return InventoryManager::GetUnitUnlockBase(unit) * 1000 + InventoryManager::GetUnitUnlockIndex(unit);
    };
    std::stable_sort(units.begin(), units.end(),
                     [&key](MortalEntityType a, MortalEntityType b) { return key(a) < key(b); });
    return units;
}

}  // namespace

VANTU_DEFINE_FIELDS(InventoryUI, ScreenUI, _scrollRect, _cardsList, _collectionText, _deckPowerText)

void InventoryUI::Subscribe() {
    ScreenUI::Subscribe();
    GameEvents::OnCardsCountChanged = GameEvents::OnCardsCountChanged + HANDLER(this, InventoryUI::UpdateCards);
    GameEvents::OnWalletCoinsCountChanged =
        GameEvents::OnWalletCoinsCountChanged + HANDLER(this, InventoryUI::UpdateCards);
    GameEvents::OnUnitUpgraded = GameEvents::OnUnitUpgraded + HANDLER(this, InventoryUI::OnUnitUpgraded);
    GameEvents::OnUnitEndUpgrading = GameEvents::OnUnitEndUpgrading + HANDLER(this, InventoryUI::OnUnitEndUpgrading);
}

// Mirrors Subscribe: a handler added there needs its removal here, and the base class comes last.
void InventoryUI::Unsubscribe() {
    GameEvents::OnCardsCountChanged = GameEvents::OnCardsCountChanged - HANDLER(this, InventoryUI::UpdateCards);
    GameEvents::OnWalletCoinsCountChanged =
        GameEvents::OnWalletCoinsCountChanged - HANDLER(this, InventoryUI::UpdateCards);
    GameEvents::OnUnitUpgraded = GameEvents::OnUnitUpgraded - HANDLER(this, InventoryUI::OnUnitUpgraded);
    GameEvents::OnUnitEndUpgrading = GameEvents::OnUnitEndUpgrading - HANDLER(this, InventoryUI::OnUnitEndUpgrading);
    ScreenUI::Unsubscribe();
}

void InventoryUI::OnShowed() {
    ScreenUI::OnShowed();
    CreateCards(true);
    // Set after the cards exist, so that the position applies to the filled list.
    if (::ScrollRect* scroll = _scrollRect.Get()) scroll->SetNormalizedPosition(Vector2(1.0f, 1.0f));
}

void InventoryUI::CreateCards(bool animated) {
    CardsList* list = _cardsList.Get();
    if (list == nullptr) return;
    // Old cards go first, or showing the screen again would double the list.
    list->ClearItems();
    const std::vector<MortalEntityType> units = UnitsInUnlockOrder();
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The click handler keeps a bare this, so the cards must not outlive the screen.
        UnitCard* card = list->CreateCard(units[i], [this](UnitCard* clicked) { OnCardClicked(clicked); });
        auto* inventoryCard = dynamic_cast<InventoryCard*>(card);
        if (inventoryCard == nullptr) continue;
        inventoryCard->EnableDeckBadgeFeature();
        inventoryCard->ShowDeckBadge();
        if (!animated) continue;
        Transform* shown = card->transform();
        // Zero scale hides the card until its delay is over. The card at index 10 waits 0.2
        // seconds, appears at 0.8 and reaches full size 0.1 seconds later.
        shown->SetLocalScale(Vector3::zero());
        // Held as a Ref because the list may be cleared before the delay ends.
        Ref<Transform> target(shown);
        TweenExtensions::TweenSequence(
            card, {TweenExtensions::TweenDelay(card, static_cast<float>(i) * CARD_SHOW_STAGGER),
                   TweenExtensions::TweenCallback(card,
                                                  [target] {
                                                      if (Transform* live = target.Get()) {
                                                          live->SetLocalScale(Vector3::one() * CARD_SHOW_START_SCALE);
                                                      }
                                                  }),
                   TweenExtensions::TweenScale(card, Vector3::one(), CARD_SHOW_TIME)->SetEase(Ease::OutBack)});
    }
    if (Text* collection = _collectionText.Get()) {
        collection->SetText(Format("{0}/{1}", InventoryManager::AvailableUnits().size(), units.size()));
    }
    UpdateDeckPowerText(false);
}

std::vector<UnitCard*> InventoryUI::GetCards() const {
    const CardsList* list = _cardsList.Get();
    return list != nullptr ? list->GetItems() : std::vector<UnitCard*>{};
}

bool InventoryUI::IsSomeUpgradeProgress() const {
    const std::vector<UnitCard*> cards = GetCards();
    return std::any_of(cards.begin(), cards.end(), [](UnitCard* card) {
        const auto* inventoryCard = dynamic_cast<InventoryCard*>(card);
        return inventoryCard != nullptr && inventoryCard->UpgradeInProgress();
    });
}

// The position follows the unlock order used by CreateCards; -1 means that no card of that type is
// in the list.
int InventoryUI::GetUnitListIndex(MortalEntityType unitType) const {
    const std::vector<UnitCard*> cards = GetCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->GetEntityType() == unitType) return static_cast<int>(i);
    }
    return -1;
}

void InventoryUI::UpdateDeckPowerText(bool animated) {
    if (AnimatedCountUI* power = _deckPowerText.Get()) {
        // Integer division rounds down to a multiple of 5: a power of 123 is shown as 120.
        power->UpdateCountText(InventoryManager::GetUserDeckPower() / 5 * 5, animated);
    }
}

void InventoryUI::UpdateCards() {
    // Events that arrive while the screen is not showing can be skipped, as OnShowed builds the
    // cards afresh.
    if (!IsShowed()) return;
    for (UnitCard* card : GetCards()) card->Reinit();
}

void InventoryUI::OnUnitUpgraded(MortalEntityType unitType, CurrencyFlowReason flowReason) {
    (void)unitType;
    (void)flowReason;
    UpdateCards();
}

void InventoryUI::OnUnitEndUpgrading(UnitCard* card) {
    (void)card;
    if (!IsShowed()) return;
    // Of the event handlers only this one also renews the deck power; the others leave that text
    // as it is.
    UpdateCards();
    UpdateDeckPowerText(false);
}

void InventoryUI::OnCardClicked(UnitCard* card) {
    // A card opens the unit's preview, from level 4 and never during an upgrade.
    // STAND-IN: menu screens (unit preview)
    (void)card;
}

}  // namespace Vantu::UI
