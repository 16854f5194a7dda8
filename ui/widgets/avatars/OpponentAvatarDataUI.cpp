/*
 * Shows the opponent's side of a battle: avatar, rounded deck power and the predicted hand.
 * UpdateBattleInfo runs the whole refresh, while UpdateBattleHand redoes just the cards, passing
 * the prediction through AlignToDeck into CreateCards. The arrow is separate and changes only
 * through UpdateWinrate.
 */
#include "ui/widgets/avatars/AvatarDataUI.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/managers/BotsManager.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/InventoryManager.h"
#include "ui/widgets/cards/CardsList.h"

#include <algorithm>
#include <cstddef>

namespace Vantu::UI {

namespace {

/// Ratings this close favour neither side.
constexpr int WINRATE_ARROW_MIN_DIFF = 3;

// Moves the first match of each deck entry to that entry's index, or to the end of a shorter list;
// cards outside the deck fill the gaps.
void AlignPass(std::vector<MortalEntityType>& cards, const std::vector<MortalEntityType>& deck) {
    for (std::size_t i = 0; i < deck.size(); ++i) {
        auto found = std::find(cards.begin(), cards.end(), deck[i]);
        if (found == cards.end()) continue;
        cards.erase(found);
        const std::size_t at = std::min(i, cards.size());
        cards.insert(cards.begin() + static_cast<std::ptrdiff_t>(at), deck[i]);
    }
}

}  // namespace

std::vector<MortalEntityType> OpponentAvatarDataUI::AlignToDeck(std::vector<MortalEntityType> cards,
                                                                const std::vector<MortalEntityType>& deck) {
    AlignPass(cards, deck);
    // With deck A, B, C and cards C, X, B the first pass gives B, X, C, because moving C pulls B
    // forward; this one gives X, B, C.
    AlignPass(cards, deck);
    return cards;
}

void OpponentAvatarDataUI::UpdateBattleInfo() {
    IGameService* game = Services::Game();
    const EnemyAvatarInfo* avatar = game != nullptr ? game->GetEnemyAvatar() : nullptr;
    ClearCards();
    SetAvatar(avatar);
    // Integer division drops the remainder: 1,234 becomes 1,230.
    SetPower(Managers::InventoryManager::GetBotDeckPower() / 5 * 5);
    UpdateBattleHand();
}

void OpponentAvatarDataUI::UpdateBattleHand() {
    CreateCards(AlignToDeck(Managers::BotsManager::PredictSmartBotCards(), Managers::InventoryManager::GetDeckUnits()));
}

void OpponentAvatarDataUI::CreateCards(const std::vector<MortalEntityType>& types) {
    AvatarDataUI::CreateCards(types);
    CardsList* list = Cards();
    if (list == nullptr) return;
    for (UnitCard* card : list->GetItems()) {
        card->SetEnemy();
        // Levels are shown here whatever _showLevel says.
        card->EnableLevelInfo(true);
    }
}

void OpponentAvatarDataUI::UpdateWinrate() {
    int diff = 0;
    const bool opponentStronger = Managers::DifficultyManager::GetOpponentStronger(diff);
    SetWinrateArrow(opponentStronger && diff > WINRATE_ARROW_MIN_DIFF);
}

}  // namespace Vantu::UI
