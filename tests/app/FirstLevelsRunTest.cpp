// A new player's first three levels played through the screens as a finger
// would: the pre-game's picks, knights drawn at the enemy until the battle is
// won, the victory screen's loot and its next button; where next leads to the
// menu, its battle button and the match-making popup lead to the battle. The
// coins the finish screen lists are the coins the save holds after it.

#include "tests/support/ScreenRunTest.h"

#include "battle/screens/VictoryUI.h"
#include "battle/screens/finish/FinishUI.h"
#include "core/storage/GameStorage.h"
#include "ui/framework/buttons/VButton.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vantu;
using TestSupport::IsTappable;
using TestSupport::PathOf;

namespace {

using FirstLevelsRunTest = TestSupport::ScreenRunTest;

TEST_F(FirstLevelsRunTest, ANewPlayerPlaysLevelsOneToThreeThroughTheScreens) {
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (level > 1) {
            // Next leads to the next battle's pre-game, or to the menu, whose
            // battle button starts match making.
            ASSERT_TRUE(StepUntil([] { return InTheMenu() || IsCurrent<UI::PreGameUI>(); }, 900));
            if (InTheMenu()) {
                PlayFromTheMenu();
                if (HasFatalFailure()) return;
                ++fromTheMenu;
            }
        }
        EXPECT_EQ(GameStorage::Data().Level, level);
        StartAndWinTheBattle();
        if (HasFatalFailure()) return;

        ASSERT_TRUE(StepUntil([] { return IsCurrent<UI::VictoryUI>(); }, 60 * 20));
        const int shown = ShownCoins();
        EXPECT_GE(shown, 0);
        EXPECT_EQ(GameStorage::Data().Coins, coinsBefore + shown);
        auto* finish = Ui()->GetPart<UI::FinishUI>();
        ASSERT_NE(finish, nullptr);
        UI::VButton* next = finish->GetActiveNextButton();
        ASSERT_NE(next, nullptr);
        Transform* nextButton = next->transform();
        ASSERT_TRUE(StepUntil([&] { return IsTappable(nextButton); }, 120));
        ASSERT_TRUE(input.TapElement(PathOf(nextButton)));
        World::StepFrames(2);
        EXPECT_EQ(GameStorage::Data().Level, level + 1);
    }
    ASSERT_TRUE(StepUntil([] { return InTheMenu(); }, 900));
    EXPECT_GE(fromTheMenu, 1) << "no level was reached through the menu's battle button";
}

}  // namespace
