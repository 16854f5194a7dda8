#include "tests/battle/drawing/HandFixture.h"
#include "tests/support/LevelGame.h"

#include "battle/screens/CardsSelectUI.h"
#include "core/app/IGameService.h"
#include "core/managers/InventoryManager.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using UI::UnitCard;

namespace {

using T = MortalEntityType;
using Managers::InventoryManager;

using TestSupport::StartCountingGame;

class CardsSelectUITest : public HandFixture {
protected:
    void SetUp() override {
        HandFixture::SetUp();
        Services::Provide<IGameService>(&game);
        Meta().DeckSelectAvailable = false;
        UI::CardsSelectUI::SetFillAtOnce(false);
        hand = ShowHand();
        selection = MakePart<UI::CardsSelectUI>("UI/Parts/CardsSelectUI");
    }

    /// The pre-game shows the hand, then the selection, which starts a moment later.
    void ShowSelection() {
        selection->Show(false);
        World::StepFrames(2);
    }

    static std::vector<T> Types(const std::vector<UnitCard*>& cards) {
        std::vector<T> types;
        for (const UnitCard* card : cards) types.push_back(card->GetEntityType());
        return types;
    }
    std::vector<T> HandShown() const {
        std::vector<T> shown;
        for (T unit : Types(hand->GetCards()))
            if (unit != T::None) shown.push_back(unit);
        return shown;
    }

    StartCountingGame game;
    UI::HandCardsUI* hand = nullptr;
    UI::CardsSelectUI* selection = nullptr;
};

// When the ready units fit the hand nothing is offered: they all go to the
// hand in their order and the battle starts. A hand left from an earlier
// battle, with a unit no longer available, is dropped first; with deck
// selection the hand is the deck, as it stands.
TEST_F(CardsSelectUITest, ReadyUnitsThatFitTheHandGoInAtOnceAndTheBattleStarts) {
    struct Case {
        const char* name;
        bool deckSelect;
        std::vector<T> allUnits;
        std::vector<T> handBefore;
        std::vector<T> handAfter;
    };
    const std::vector<Case> cases{
        {"one unit", false, {T::Knight}, {}, {T::Knight}},
        {"four units, an old hand", false, {T::Knight, T::Archer, T::Mammoth, T::Catapult}, {T::Cleric, T::Knight},
         {T::Knight, T::Archer, T::Mammoth, T::Catapult}},
        {"deck selection", true, {T::Knight, T::Archer, T::Mammoth, T::Catapult, T::Cleric}, {T::Mammoth, T::Knight},
         {T::Mammoth, T::Knight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.starts = 0;
        Meta().DeckSelectAvailable = c.deckSelect;
        Meta().AllUnits = c.allUnits;
        InventoryManager::UpdateAvailableUnits();  // the available list is kept until the hand is rebuilt
        InventoryManager::GetPlayerHandUnits() = c.handBefore;
        hand->Hide(false);
        selection->Hide(false);
        hand->Show(false);
        ShowSelection();
        EXPECT_EQ(InventoryManager::GetPlayerHandUnits(), c.handAfter);
        EXPECT_EQ(HandShown(), c.handAfter);
        EXPECT_TRUE(selection->GetCards().empty());
        EXPECT_EQ(game.starts, 1);
    }
}

// Five ready units: samples of three from the ready units not yet picked,
// never more than remain, and the fourth pick starts the battle although a
// unit is still ready.
TEST_F(CardsSelectUITest, PicksFillTheHandFromSamplesAndTheFourthPickStarts) {
    const std::vector<T> all{T::Knight, T::Archer, T::Mammoth, T::Catapult, T::Cleric};
    Meta().AllUnits = all;
    InventoryManager::UpdateAvailableUnits();
    InventoryManager::GetPlayerHandUnits().clear();
    ShowSelection();
    std::vector<T> picked;
    for (int pick = 0; pick < 4; ++pick) {
        SCOPED_TRACE(pick);
        const std::vector<T> offered = Types(selection->GetCards());
        const std::set<T> distinct(offered.begin(), offered.end());
        EXPECT_EQ(offered.size(), std::min<std::size_t>(3, all.size() - picked.size()));
        EXPECT_EQ(distinct.size(), offered.size());
        for (T unit : offered) {
            EXPECT_NE(std::find(all.begin(), all.end(), unit), all.end());
            EXPECT_EQ(std::find(picked.begin(), picked.end(), unit), picked.end()) << "a picked unit is offered";
        }
        EXPECT_EQ(game.starts, 0);
        UnitCard* card = selection->GetCards().back();
        picked.push_back(card->GetEntityType());
        if (pick == 0) {
            TapOn(card);
            World::StepFrames(2);
        } else {
            selection->OnCardClicked(card);
        }
        EXPECT_EQ(InventoryManager::GetPlayerHandUnits(), picked);
    }
    EXPECT_EQ(HandShown(), picked);
    EXPECT_EQ(InventoryManager::GetReadyUnits().size(), 1u);
    EXPECT_EQ(game.starts, 1);
    // The selection has ended: a late click changes nothing.
    if (!selection->GetCards().empty()) selection->OnCardClicked(selection->GetCards().front());
    EXPECT_EQ(InventoryManager::GetPlayerHandUnits(), picked);
    EXPECT_EQ(game.starts, 1);
}

}  // namespace
