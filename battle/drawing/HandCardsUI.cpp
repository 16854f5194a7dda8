/*
 * Keeps the row of unit cards and the one selection in it. Showing the panel builds empty slots,
 * each card-added event fills the next slot, and a game start may pick a first card and then sets
 * the labels. Clicks, the automatic pick and calls from other classes all end in SelectCard, which
 * keeps the selected card, the last selected card and the marks in step. The hand and the spell
 * bar clear each other's selection through calls with null, which return before they reach the
 * other panel.
 */
#include "battle/drawing/HandCardsUI.h"

#include "battle/drawing/SpellsUI.h"
#include "core/app/PlayerLevel.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/GameStorage.h"
#include "core/util/Debug.h"
#include "entities/units/StatsManager.h"
#include "ui/widgets/cards/CardsList.h"
#include "ui/widgets/cards/UnitCard.h"

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/ui/CanvasGroup.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(HandCardsUI, ScreenPartUI, _cardsList)

namespace {

StaticSlot<Ref<HandCardsUI>> g_instance("HandCardsUI.instance");

// The tutorials pick the first card themselves on the first two levels.
constexpr int FIRST_AUTO_SELECT_LEVEL = 3;
// What an empty slot costs when the cheapest card is looked for.
constexpr float EMPTY_SLOT_COST = 999.0f;

float CardCost(const UnitCard* card) {
    // The type is tested first, so None never reaches the stats lookup.
    if (card->GetEntityType() == MortalEntityType::None) return EMPTY_SLOT_COST;
    return Managers::StatsManager::GetStats(card->GetEntityType(), ArmyType::Player).EnergyCost;
}

}  // namespace

HandCardsUI* HandCardsUI::Instance() {
    HandCardsUI* hand = g_instance->Get();
    // A hidden or inactive hand stays registered but is not handed out, so callers need only a
    // null test.
    if (hand == nullptr || !hand->IsShowed() || !hand->gameObject()->activeInHierarchy()) return nullptr;
    return hand;
}

void HandCardsUI::OnEnable() {
    ScreenPartUI::OnEnable();
    *g_instance = Ref<HandCardsUI>(this);
    BattleHand::SetInstance(this);
}

void HandCardsUI::OnDestroy() {
    // A newer hand may have registered itself before this one is destroyed; resetting without the
    // test would drop the newer one.
    if (g_instance->Get() == this) g_instance->Reset();
    BattleHand::ClearInstance(this);
    ScreenPartUI::OnDestroy();
}

bool HandCardsUI::TryGetSelectedUnitType(MortalEntityType& unitType) const {
    // Asked through the hand that set itself last: a hidden hand holds no card.
    const UnitCard* card = Instance() == this ? _selectedCard.Get() : nullptr;
    // On false, unitType keeps the caller's value.
    if (card == nullptr) return false;
    unitType = card->GetEntityType();
    return true;
}

void HandCardsUI::Subscribe() {
    ScreenPartUI::Subscribe();
    // A handler added here needs its counterpart in Unsubscribe, or the event keeps it.
    GameEvents::OnCardAddedToHand = GameEvents::OnCardAddedToHand + HANDLER(this, HandCardsUI::OnCardAddedToHand);
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame + HANDLER(this, HandCardsUI::OnStartGame);
    GameEvents::OnDeepDebugStateChanged =
        GameEvents::OnDeepDebugStateChanged + HANDLER(this, HandCardsUI::UpdateDebugInfo);
}

void HandCardsUI::Unsubscribe() {
    ScreenPartUI::Unsubscribe();
    GameEvents::OnCardAddedToHand = GameEvents::OnCardAddedToHand - HANDLER(this, HandCardsUI::OnCardAddedToHand);
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame - HANDLER(this, HandCardsUI::OnStartGame);
    GameEvents::OnDeepDebugStateChanged =
        GameEvents::OnDeepDebugStateChanged - HANDLER(this, HandCardsUI::UpdateDebugInfo);
}

void HandCardsUI::OnShowed() {
    ScreenPartUI::OnShowed();
    // Each showing starts a new row and drops the units filled in before, so cards have to be
    // added after this call.
    CreateCards();
    SetClickable(true);
}

void HandCardsUI::CreateCards() {
    // Both selections go before the old row is cleared, so neither refers to a card that is no
    // longer in the hand. The index returns to 0 with them, because the new slots are all empty.
    _selectedCard.Reset();
    _lastSelectedCard.Reset();
    _initedCardIndex = 0;
    CardsList* list = _cardsList.Get();
    if (list == nullptr) {
        Debug::LogError("HandCardsUI: no card list is set, so the hand has no slots");
        return;
    }
    list->ClearItems();
    for (int i = 0; i < Managers::InventoryManager::GetHandCardsMaxCount(); ++i) list->CreateEmptyCard();
}

void HandCardsUI::OnCardAddedToHand(MortalEntityType unitType) {
    CardsList* list = _cardsList.Get();
    // A missing list and a missing slot end in the same warning. The index moves on only after a
    // successful Init, so a refused card uses up no slot.
    UnitCard* card = list != nullptr ? list->GetItem(_initedCardIndex) : nullptr;
    if (card == nullptr) {
        Debug::LogWarning(std::string("HandCardsUI: no empty slot is left for ") + ToString(unitType));
        return;
    }
    Ref<HandCardsUI> self(this);
    card->Init(
        unitType,
        [self](UnitCard* clicked) {
            // The hand is looked up through the Ref at each click, and the click does nothing when
            // that gives null.
            if (HandCardsUI* hand = self.Get()) hand->OnCardClicked(clicked);
        },
        true);
    // A finger that lands on a card and slides onto the field has chosen it already.
    card->SetIsPointerDownClick(true);
    // Cards start with the energy cost; UpdateDebugInfo may later swap it for the power.
    card->EnableEnergyInfo();
    card->DisableDefaultAnimation();
    ++_initedCardIndex;
}

void HandCardsUI::OnStartGame(bool) {
    // Below this level only the pick is skipped; the labels are still updated.
    if (PlayerLevel() >= FIRST_AUTO_SELECT_LEVEL) {
        UnitCard* cheapest = nullptr;
        // This start value is never compared, because the first card is taken while cheapest is
        // still null. Costs of 5, 3 and 3 end with the second card: 3 beats 5, and the last 3 is
        // not below 3.
        float cheapestCost = 0.0f;
        for (UnitCard* card : GetCards()) {
            const float cost = CardCost(card);
            // Strictly cheaper only: the earlier card wins among equals.
            if (cheapest != nullptr && cost >= cheapestCost) continue;
            cheapest = card;
            cheapestCost = cost;
        }
        // A hand of empty slots has nothing to draw with.
        if (cheapest != nullptr && cheapest->GetEntityType() != MortalEntityType::None) SelectCard(cheapest);
    }
    UpdateDebugInfo();
}

void HandCardsUI::OnCardClicked(UnitCard* card) {
    IUIController* ui = Services::UI();
    // Taps count only while the game panel is the current screen. SelectCard itself has no such
    // test, so code can select at other times.
    if (ui == nullptr || !ui->IsScreen(PanelKind::Game)) return;
    SelectCard(card);
}

void HandCardsUI::SelectCard(UnitCard* card) {
    UnitCard* previous = _selectedCard.Get();
    // Tapping the selected card again skips the deselect animation but still plays the select
    // animation below.
    if (previous != nullptr && previous != card) previous->PlayAnimationDeselect();
    _selectedCard = card;
    if (card != nullptr) {
        card->SetSelected(true);
        // Not cleared on a null selection, so SelectLastCard can bring the card back after a spell
        // has taken over.
        _lastSelectedCard = card;
    }
    // This loop only removes marks. In a hand of A, B, A, selecting the first A clears B, while
    // the second A keeps whatever mark it had. With null, every card is cleared.
    for (UnitCard* other : GetCards()) {
        // Cards of the selected kind keep their mark.
        if (card == nullptr || other->GetEntityType() != card->GetEntityType()) other->SetSelected(false);
    }
    // Deselecting must stop here: going on would clear the spell bar whenever a spell's selection
    // clears the hand.
    if (card == nullptr) return;
    if (SpellsUI* spells = SpellsUI::Instance()) spells->DeselectCards();
    card->PlayAnimationSelect();
}

// With no card selected since CreateCards, this passes null and so only deselects.
void HandCardsUI::SelectLastCard() { SelectCard(_lastSelectedCard.Get()); }

std::vector<UnitCard*> HandCardsUI::GetCards() const {
    const CardsList* list = _cardsList.Get();
    // An empty vector stands in for a missing list, so the loops over the cards need no null test.
    return list != nullptr ? list->GetItems() : std::vector<UnitCard*>{};
}

void HandCardsUI::SetClickable(bool clickable) {
    // Blocks or admits taps for the whole row at once; selection from code is not affected.
    if (::CanvasGroup* group = CanvasGroup()) group->SetBlocksRaycasts(clickable);
}

void HandCardsUI::UpdateDebugInfo() {
    const GameConfig* config = Configs::Get<GameConfig>();
    // The power shows only when the config is found, is a debug one and the stored flag is on.
    const bool showPower = config != nullptr && config->IsDebug && GameStorage::Data().DeepDebugEnabled;
    for (UnitCard* card : GetCards()) {
        if (card->GetEntityType() == MortalEntityType::None) continue;
        // Each branch turns one label on and the other off, so repeated calls never leave a card
        // showing both.
        if (showPower) {
            card->EnablePowerInfo(0);
            card->DisableEnergyInfo();
        } else {
            card->EnableEnergyInfo();
            card->DisablePowerInfo();
        }
    }
}

}  // namespace Vantu::UI
