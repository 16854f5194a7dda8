/*
 * Checks how the win streak rises, resets and turns into a chest, and which chest the league's
 * queue gives next. GameOver() and GameInit() raise the service events the manager reacts to: a
 * game over changes the streak, and an init that finds a streak of two pays a chest if a slot is
 * free. Several tests write the streak, the slots or the queue index straight into the save to
 * start from a known state.
 */
#include "tests/meta/progress/ChestsWorld.h"

#include "core/managers/PvPManager.h"
#include "meta/progress/DorvCalculator.h"

#include <engine/core/Delegate.h>

#include <gtest/gtest.h>

#include <string>

using namespace Vantu;
using namespace Vantu::Testing;
using Vantu::Managers::DorvCalculator;
using Vantu::Managers::PvPManager;

namespace {

using ChestsStreak = ChestsWorld;

TEST_F(ChestsStreak, AStoryVictoryRaisesTheStreakADefeatKeepsItAndFullSlotsResetIt) {
    const struct {
        const char* name;
        int streak;
        int chests;
        bool victory;
        bool pvp;
        int streakAfter;
    } cases[] = {
        {"victory", 1, 0, true, false, 2},
        {"defeat keeps the streak", 1, 0, false, false, 1},
        {"a PvP victory does not count", 1, 0, true, true, 1},
        {"full slots: a victory resets", 1, 3, true, false, 0},
        {"full slots: a defeat resets too", 2, 3, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save().CurrentChestsWinStreak = c.streak;
        // Replaces the slots of the row before, so rows don't affect each other; three chests fill
        // them.
        Slots().assign(static_cast<std::size_t>(c.chests), ChestData(WOODEN));
        PvPManager::SetPvPMode(c.pvp);
        GameOver(c.victory);
        EXPECT_EQ(ChestsManager::GetCupsWinStreak(), c.streakAfter);
        // The last streak is the one from before the game over, also where the streak was reset.
        // SaveStreak needs it to put the old value back.
        EXPECT_EQ(ChestsManager::GetLastCupsWinStreak(), c.streak);
    }
    // PvP mode is kept outside the fixture, so it is put back for the check below and for later
    // tests.
    PvPManager::SetPvPMode(false);

    // Chests off: the streak stands still.
    chests->ChestsEnabled = false;
    Slots().clear();
    Save().CurrentChestsWinStreak = 2;
    // Won, not PvP and with a slot free: with chests on, this would be a victory that counts.
    GameOver(true);
    EXPECT_EQ(ChestsManager::GetCupsWinStreak(), 2);
}

TEST_F(ChestsStreak, TwoWinsThenAQuitBeforeTheVictoryScreenPaysAGachaChestAtTheNextStart) {
    GameOver(true);
    GameOver(true);
    Restart(true);
    GameInit();
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Slots()[0].SettingsIndex, DorvCalculator::GetChestsQueue(0)[0] + 1);
    EXPECT_EQ(Slots()[0].ChestState, ChestState::New);
    EXPECT_EQ(ChestsManager::GetCupsWinStreak(), 0);
    // The streak is spent, but its value is still remembered as the last one.
    EXPECT_EQ(ChestsManager::GetLastCupsWinStreak(), 2);
    // Paid and saved: the next start finds the chest, not the streak.
    Restart(true);
    GameInit();
    EXPECT_EQ(Slots().size(), 1u);
}

TEST_F(ChestsStreak, AStreakFoundAtInitWithEverySlotTakenIsOnlyReset) {
    Slots().assign(3, ChestData(WOODEN));
    Save().CurrentChestsWinStreak = 2;
    int resets = 0;
    GameEvents::OnChestsStreakReseted->Subscribe(Handler<>::Closure(1, [&resets] { ++resets; }, "reset"));
    GameInit();
    EXPECT_EQ(Slots().size(), 3u);
    EXPECT_EQ(ChestsManager::GetCupsWinStreak(), 0);
    EXPECT_EQ(resets, 1);
}

TEST_F(ChestsStreak, SavingTheStreakPutsBackTheStreakBeforeTheGameOver) {
    Save().CurrentChestsWinStreak = 1;
    Slots().assign(3, ChestData(WOODEN));
    GameOver(true);
    ASSERT_EQ(ChestsManager::GetCupsWinStreak(), 0);
    ChestsManager::SaveStreak();
    EXPECT_EQ(ChestsManager::GetCupsWinStreak(), 1);
    EXPECT_TRUE(Storages::IsQueued<ChestsStorage>());
}

TEST_F(ChestsStreak, GachaChestsFollowTheLeaguesQueueValuePlusOneAndTheIndexWraps) {
    const std::vector<int> queue = DorvCalculator::GetChestsQueue(0);
    // The league's counts 2, 1 and 1 add up to four queue entries.
    ASSERT_EQ(queue.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        // -1 asks for the next chest in the queue and moves the index on by one.
        const ChestData* chest = ChestsManager::AddNewChest(-1);
        ASSERT_NE(chest, nullptr);
        // The + 1 skips settings 0, so a queue value of 0 gives the wooden chest.
        EXPECT_EQ(chest->SettingsIndex, queue[static_cast<std::size_t>(i)] + 1) << i;
        EXPECT_EQ(chest->ChestState, ChestState::New);
        EXPECT_EQ(chest->OpenStartsAt, -1);
        EXPECT_EQ(chest->TimeReducing, 0);
    }
    EXPECT_EQ(ChestsManager::GetCurrentChestGachaIndex(), 3);

    // Full: nothing is added and the queue does not move.
    EXPECT_EQ(ChestsManager::AddNewChest(-1), nullptr);
    EXPECT_EQ(ChestsManager::AddNewChest(FIRST), nullptr);
    EXPECT_EQ(ChestsManager::GetCurrentChestGachaIndex(), 3);
    EXPECT_EQ(Slots().size(), 3u);

    Slots().clear();
    Save().CurrentChestGachaIndex = 5;  // past the end: position 1
    // 5 wraps over four entries to position 1, but the stored index is not wrapped: it goes on to
    // 6.
    EXPECT_EQ(ChestsManager::AddNewChest(-1)->SettingsIndex, queue[1] + 1);
    // An explicit kind takes no queue position.
    EXPECT_EQ(ChestsManager::AddNewChest(FIRST)->SettingsIndex, FIRST);
    EXPECT_EQ(ChestsManager::GetCurrentChestGachaIndex(), 6);

    // A new league starts its queue from the top.
    Raise(GameEvents::OnLeagueChanged, static_cast<LeaderboardLeague*>(nullptr),
          static_cast<LeaderboardLeague*>(nullptr));
    EXPECT_EQ(ChestsManager::GetCurrentChestGachaIndex(), 0);
}

TEST_F(ChestsStreak, AnEmptyQueueGivesTheFirstDrawableChest) {
    chests->GachaChestsByLeague.clear();
    // With no league in the config the result is the same as for a queue value of 0: 0 + 1 is the
    // wooden chest.
    EXPECT_EQ(ChestsManager::AddNewChest(-1)->SettingsIndex, WOODEN);
}

TEST_F(ChestsStreak, TheLoseBonusChestAndAnUnknownPackCodeAreTheFirstSettings) {
    EXPECT_EQ(ChestsManager::GetChestData(1).SettingsIndex, FIRST);
    EXPECT_EQ(ChestsManager::GetChestData(11).SettingsIndex, SILVER);
    // No settings have pack code 99, so the lookup falls back to the first ones instead of
    // failing.
    EXPECT_EQ(ChestsManager::GetChestData(99).SettingsIndex, FIRST);
}

}  // namespace
