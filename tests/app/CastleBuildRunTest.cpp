// A returning player wins a battle through the screens; the bricks it pays go
// into the menu castle once the menu opens, and the wallet is left empty.

#include "tests/support/ScreenRunTest.h"
#include "tests/screens/rewards/RewardPopupsTaps.h"

#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "meta/castle/CastlesManager.h"
#include "screens/MenuUI.h"

#include "tests/support/ReturningPlayerSave.h"

#include <gtest/gtest.h>

using namespace Vantu;
using TestSupport::PathOf;

namespace {

class CastleBuildRunTest : public TestSupport::ScreenRunTest {};

TEST_F(CastleBuildRunTest, AWonBattlesBricksAreBuiltIntoTheCastleWhenTheMenuOpens) {
    TestSupport::UseReturningPlayerSave(4);
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    ASSERT_TRUE(StepUntil([] { return InTheMenu(); }, 900));
    World::StepFrames(30);
    const int spentBefore = Managers::CastlesManager::GetCurrentCastleSave().SpendedBricksCount;
    ASSERT_EQ(GameStorage::Data().Bricks, 0);

    PlayFromTheMenu();
    if (HasFatalFailure()) return;
    StartAndWinTheBattle();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([] { return IsCurrent<UI::VictoryUI>(); }, 60 * 20));
    UI::VButton* next = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        next = Ui()->GetPart<UI::FinishUI>()->GetActiveNextButton();
        return next != nullptr && TestSupport::IsTappable(next->transform());
    }, 60 * 5));
    ASSERT_TRUE(input.TapElement(PathOf(next->transform())));
    TestSupport::TapRewardPopupsUntil(input, [] { return InTheMenu(); }, 900);
    ASSERT_TRUE(StepUntil([] { return InTheMenu(); }, 900));
    const int won = GameStorage::Data().Bricks;
    ASSERT_GT(won, 0) << "the victory pays bricks";

    // The bricks fly once the player touches the castle; the flow then goes on alone.
    ASSERT_TRUE(StartTheCastleBuild());
    // The build runs on the castle-building screen and ends on the menu screen.
    ASSERT_TRUE(StepUntil([] { return GameStorage::Data().Bricks == 0 && IsCurrent<UI::MenuUI>(); }, 60 * 30));
    EXPECT_EQ(Managers::CastlesManager::GetCurrentCastleSave().SpendedBricksCount, spentBefore + won);
}

}  // namespace
