/*
 * Fills the player's hand before a battle and then passes control on, to the powerup popup or to
 * the game's start. OnShowed waits a moment and calls StartSelection, which announces the deck,
 * takes every ready unit, or begins a loop in which CreateSamples offers cards and OnCardClicked
 * picks one. All three routes end in CheckPowerupsToShow, and _selecting makes sure that it acts
 * once for a showing. The fill-at-once mode goes round all this and only fills the hand. While the
 * player hesitates, Update plays a wave of hops over the offered cards.
 */
#include "battle/screens/CardsSelectUI.h"

#include "battle/flow/LevelData.h"
#include "battle/powerups/PowerupsManager.h"
#include "battle/screens/powerups/PowerupTutorialState.h"
#include "battle/screens/powerups/PowerupsSelectUI.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/LevelsManager.h"
#include "core/services/ads/IAdsService.h"
#include "core/services/ui/IUIController.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/util/ArrayExtension.h"
#include "ui/widgets/cards/CardsList.h"
#include "ui/widgets/cards/UnitCard.h"

#include <engine/loop/Time.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cstddef>

namespace Vantu::UI {

using Managers::InventoryManager;

namespace {

// The battle starts this long after the part has shown, so the screen stands first.
constexpr float START_DELAY = 0.01f;
// The idle hop of one offered card.
constexpr float HOP_HEIGHT = 0.25f;
// The hop up and the fall add up to HOP_SLOT: 0.1125 + 0.3375 = 0.45 seconds.
constexpr float HOP_UP_TIME = 0.1125f;
constexpr float HOP_DOWN_TIME = 0.3375f;
constexpr float HOP_STAGGER = 0.2f;
constexpr float HOP_SLOT = 0.45f;

// The powerup choice is offered only outside tutorials, when a powerup is
// unlocked, rewarded advertisements for powerups are left today, and the
// level is not a hard story level.
bool ShouldShowPowerups() {
    // STAND-IN: tutorial service
    if (PowerupTutorialState::HasActiveTutorial()) return false;
    if (Managers::PowerupsManager::GetAvailablePowerups().empty()) return false;
    IAdsService* ads = Services::Ads();
    // A missing advertisement service counts as no attempts left, so the battle starts without the
    // offer.
    if (ads == nullptr || ads->GetRvLimitData(AdsConfig::RvLimitType::Powerups).GeAttempts() <= 0) return false;
    // Difficulty matters for default levels only; on these, absent level data counts as not hard.
    if (!Managers::LevelsManager::IsDefaultLevel()) return true;
    const LevelData* level = Managers::LevelsManager::GetCurrentLevelData(false);
    return level == nullptr || !level->DifficultyData.IsHardLevel;
}

// Shared by all instances and read when a part shows, so it has to be set before that.
bool s_fillAtOnce = false;

}  // namespace

void CardsSelectUI::SetFillAtOnce(bool fillAtOnce) { s_fillAtOnce = fillAtOnce; }

VANTU_DEFINE_FIELDS(CardsSelectUI, ScreenPartUI, _samplesCount, _waveDelay, _cardsList)

void CardsSelectUI::OnShowed() {
    ScreenPartUI::OnShowed();
    // A part shown twice in a row must not keep the earlier showing's delay, which would start a
    // second selection.
    StopTweens();
    if (s_fillAtOnce) {
        FillAtOnce();
        // Leaves before _selecting is set, so clicks and the idle wave stay off in this mode.
        return;
    }
    _selecting = true;
    _startDelay = TweenExtensions::TweenDelay(this, START_DELAY)->OnComplete([this] {
        _startDelay.reset();
        StartSelection();
    });
}

void CardsSelectUI::OnDisable() {
    StopTweens();
    _selecting = false;
    ScreenPartUI::OnDisable();
}

void CardsSelectUI::StopTweens() {
    if (_startDelay) _startDelay->Stop();
    _startDelay.reset();
    if (_waveTween) _waveTween->Stop();
    _waveTween.reset();
}

std::vector<UnitCard*> CardsSelectUI::GetCards() const {
    CardsList* list = _cardsList.Get();
    return list != nullptr ? list->GetItems() : std::vector<UnitCard*>{};
}

void CardsSelectUI::AnnounceHand() {
    // Walks a copy, so a listener that changes the player's units cannot disturb the loop.
    for (MortalEntityType unit : InventoryManager::PlayerUnitsCopy()) Raise(GameEvents::OnCardAddedToHand, unit);
}

std::vector<MortalEntityType> CardsSelectUI::EmptyHandAndGetReadyUnits() {
    // Without deck selection every battle's hand is picked afresh.
    // STAND-IN: inventory (the inventory will empty the hand when a battle is initialised)
    InventoryManager::GetPlayerHandUnits().clear();
    return InventoryManager::GetReadyUnits();
}

void CardsSelectUI::FillAtOnce() {
    if (InventoryManager::DeckSelectAvailable()) {
        AnnounceHand();
        return;
    }
    const std::vector<MortalEntityType> ready = EmptyHandAndGetReadyUnits();
    // Takes the smaller of the two counts: with 3 ready units and room for 5 the loop picks 3,
    // with 8 ready it picks the first 5.
    const std::size_t count = std::min<std::size_t>(ready.size(), InventoryManager::GetHandCardsMaxCount());
    for (std::size_t i = 0; i < count; ++i) InventoryManager::SelectCard(ready[i]);
}

void CardsSelectUI::StartSelection() {
    if (InventoryManager::DeckSelectAvailable()) {
        AnnounceHand();
        CheckPowerupsToShow();
        return;
    }
    const std::vector<MortalEntityType> ready = EmptyHandAndGetReadyUnits();
    // Sampling is needed only when there are more units than places: 6 ready for 5 places are
    // offered in samples, while 5 for 5 are all taken below.
    if (static_cast<int>(ready.size()) > InventoryManager::GetHandCardsMaxCount()) {
        _cardsInQueue.reset();
        _lastClickTime = Time::time();
        CreateSamples();
        return;
    }
    CardsGetterList<MortalEntityType> all(ready);
    // With nothing disabled, one read per entry returns each entry once and in order. An empty
    // list makes no read, which GetCard requires.
    for (std::size_t i = 0; i < all.size(); ++i) InventoryManager::SelectCard(all.GetCard());
    CheckPowerupsToShow();
}

void CardsSelectUI::UpdateQueue() {
    // A queue is used until a read has wrapped past its end; only then is a new order shuffled
    // from the units still ready. This lets the units not yet offered come up before the order
    // starts again.
    if (_cardsInQueue != nullptr && !_cardsInQueue->IsEnded()) return;
    std::vector<MortalEntityType> ready = InventoryManager::GetReadyUnits();
    ArrayExtension::Shuffle(ready, ArrayExtension::UNSEEDED);
    _cardsInQueue = std::make_unique<CardsGetterList<MortalEntityType>>(ready);
}

void CardsSelectUI::CreateSamples() {
    CardsList* list = _cardsList.Get();
    if (list == nullptr) return;
    list->ClearItems();
    UpdateQueue();
    // The bound keeps the reads to one round and skips GetCard when the queue is empty. With the
    // queue A, B, C, D and a sample of 3, the first sample is A, B, C. After A is picked the next
    // reads give D, wrap, skip A and give B and C; the wrap marks the queue as ended, so the
    // following sample gets a new one.
    for (std::size_t i = 0; i < _cardsInQueue->size(); ++i) {
        const MortalEntityType unit = _cardsInQueue->GetCard();
        // Skipping picked entries can carry a read round past its start;
        // a unit already offered means the sample holds every one left.
        if (IsOffered(unit)) break;
        UnitCard* card = list->CreateCard(unit, [this](UnitCard* clicked) { OnCardClicked(clicked); });
        if (card != nullptr) {
            card->EnableEnergyInfo();
            card->EnableLevelInfo(false);
        }
        // Counts the cards in the list and not the reads, so a card that could not be created does
        // not use up a place.
        if (static_cast<int>(list->GetItems().size()) >= _samplesCount) break;
    }
}

bool CardsSelectUI::IsOffered(MortalEntityType unit) const {
    for (const UnitCard* card : GetCards())
        if (card->GetEntityType() == unit) return true;
    return false;
}

void CardsSelectUI::OnCardClicked(UnitCard* unitCard) {
    if (!_selecting || unitCard == nullptr) return;
    // The unit is read first because CreateSamples clears the list that the clicked card belongs
    // to.
    const MortalEntityType unit = unitCard->GetEntityType();
    _lastClickTime = Time::time();
    InventoryManager::SelectCard(unit);
    // The queue was built before this pick, so the unit has to be disabled in it or the same round
    // could offer it again.
    if (_cardsInQueue != nullptr) _cardsInQueue->DisableCard(unit);
    const bool handOpen =
        static_cast<int>(InventoryManager::GetPlayerHandUnits().size()) < InventoryManager::GetHandCardsMaxCount();
    // Selection also ends with places still free in the hand when no ready unit is left to offer.
    if (handOpen && !InventoryManager::GetReadyUnits().empty()) {
        CreateSamples();
    } else {
        CheckPowerupsToShow();
    }
}

void CardsSelectUI::CheckPowerupsToShow() {
    if (!_selecting) return;
    // Cleared before anything is opened or started, so a late click or a repeated call finds the
    // selection over.
    _selecting = false;
    if (_waveTween) _waveTween->Stop();
    _waveTween.reset();
    IUIController* ui = Services::UI();
    if (ui != nullptr && ShouldShowPowerups()) {
        Hide(false);
        ui->ShowPopup<PowerupsSelectUI>();
        return;
    }
    if (IGameService* game = Services::Game()) game->StartGame();
}

void CardsSelectUI::Update() {
    ScreenPartUI::Update();
    // A non-null _waveTween means that a wave is still being timed. The wait runs from the last
    // pick, from the start of sampling or from the end of the previous wave.
    if (!_selecting || _waveTween != nullptr || Time::time() <= _lastClickTime + _waveDelay) return;
    PlayWave();
}

void CardsSelectUI::PlayWave() {
    const std::vector<UnitCard*> cards = GetCards();
    const float n = static_cast<float>(cards.size());
    for (std::size_t k = 0; k < cards.size(); ++k) {
        UnitCard* card = cards[k];
        // The two moves are equal and opposite, so a finished hop leaves the card where it was.
        // The leading delay starts card k at k * 0.2 seconds.
        TweenExtensions::TweenSequence(
            card, {TweenExtensions::TweenDelay(card, static_cast<float>(k) * HOP_STAGGER),
                   TweenExtensions::TweenMoveBy(card, Vector3(0.0f, HOP_HEIGHT, 0.0f), HOP_UP_TIME)->SetEase(Ease::OutSine),
                   TweenExtensions::TweenMoveBy(card, Vector3(0.0f, -HOP_HEIGHT, 0.0f), HOP_DOWN_TIME)
                       ->SetEase(Ease::OutBounce)});
    }
    // This tween moves nothing; it only holds back the next wave. For 3 cards it lasts 3 * 0.45 +
    // 3 * 0.2 = 1.95 seconds, while the last hop is over at 0.4 + 0.45 = 0.85. The idle wait then
    // starts again from its end.
    _waveTween = TweenExtensions::TweenDelay(this, n * HOP_SLOT + n * HOP_STAGGER)->OnComplete([this] {
        _waveTween.reset();
        _lastClickTime = Time::time();
    });
}

}  // namespace Vantu::UI
