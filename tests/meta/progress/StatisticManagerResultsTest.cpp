// What battle results and the first initialisation do to the win rates, the
// win streak, the session counters and the missions' fights.

#include <gtest/gtest.h>

#include "tests/meta/progress/StatisticManagerWorld.h"

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

using StatisticManagerResultsTest = StatisticWorld;

// The manager takes the level from the game service when OnInit is raised and lifts the story
// record to fit it. Level 5 with {0, 2, 3} has its wins raised from 2 to 5 and its battles from 0
// to 5 + 3 = 8, while the fails stay. {10, 7, 1} on level 2 shows that wins above the level and
// battles above the sum are both left alone.
TEST_F(StatisticManagerResultsTest, InitialisationRepairsTheStoryWinRate) {
    struct Case {
        const char* name;
        int level;
        Managers::WinRateStatistic saved;
        Managers::WinRateStatistic repaired;
    };
    for (const Case& c : {Case{"a new save on level 1 shows one win", 1, {0, 0, 0}, {1, 1, 0}},
                          Case{"wins below the level, battles below the sum", 5, {0, 2, 3}, {8, 5, 3}},
                          Case{"a sound record stays", 2, {10, 7, 1}, {10, 7, 1}}}) {
        SCOPED_TRACE(c.name);
        game.level = c.level;
        Stats().StoryModeStatistic = c.saved;
        // The saved record has to be in place before this call, since the repair happens while
        // OnInit is handled.
        GameInit();
        const Managers::WinRateStatistic& story = StatisticManager::GetWinRateStatistic(true);
        EXPECT_EQ(story.Battles, c.repaired.Battles);
        EXPECT_EQ(story.Wins, c.repaired.Wins);
        EXPECT_EQ(story.Fails, c.repaired.Fails);
    }
}

TEST_F(StatisticManagerResultsTest, ResultsCountByLevelKindAndTheStreakGrowsFromLevel4) {
    struct Case {
        const char* name;
        int level;
        LevelType kind;
        bool victory;
        int storyWins, storyFails, extraWins, extraFails, streak, pvpWins;
    };
    // Every case starts from a streak of 2.
    for (const Case& c :
         {Case{"story victory on level 3 keeps the streak", 3, LevelType::Default, true, 1, 0, 0, 0, 2, 0},
          Case{"story victory on level 4 adds to it", 4, LevelType::Default, true, 1, 0, 0, 0, 3, 0},
          Case{"a bonus level is a story level", 6, LevelType::Bonus, true, 1, 0, 0, 0, 3, 0},
          Case{"PvP victory counts for the castle", 6, LevelType::PvP, true, 0, 0, 1, 0, 3, 1},
          Case{"a defence defeat resets the streak", 6, LevelType::Defense, false, 0, 0, 0, 1, 0, 0},
          Case{"a story defeat on level 2 resets it too", 2, LevelType::Default, false, 0, 1, 0, 0, 0, 0},
          Case{"a revenge victory changes nothing", 6, LevelType::Revenge, true, 0, 0, 0, 0, 2, 0},
          Case{"a revenge defeat changes nothing", 6, LevelType::Revenge, false, 0, 0, 0, 0, 2, 0}}) {
        SCOPED_TRACE(c.name);
        // The cases share one running manager and one set of records, so the counts are cleared
        // here; otherwise the results of one case would add to the next.
        Stats() = StatisticStorage::GameStatisticData{};
        // From 2 the three outcomes differ: 3 means raised, 0 means reset and 2 means untouched.
        Stats().LastUserWinStreak = 2;
        Missions().UserFights = 0;
        game.level = c.level;
        Play(c.kind);
        c.victory ? Victory() : Defeat();
        EXPECT_EQ(StatisticManager::GetUserWinsCount(true), c.storyWins);
        EXPECT_EQ(StatisticManager::GetUserLosesCount(true), c.storyFails);
        EXPECT_EQ(StatisticManager::GetUserWinsCount(false), c.extraWins);
        EXPECT_EQ(StatisticManager::GetUserLosesCount(false), c.extraFails);
        // At most one of the four counts is 1, so this is 1 for a counted fight and 0 for a
        // revenge. The battles of both records together must match it, which also catches a fight
        // entered in both.
        const int counted = c.storyWins + c.storyFails + c.extraWins + c.extraFails;
        EXPECT_EQ(
            StatisticManager::GetWinRateStatistic(true).Battles + StatisticManager::GetWinRateStatistic(false).Battles,
            counted);
        EXPECT_EQ(StatisticManager::GetUserCurrentWinStreak(), c.streak);
        EXPECT_EQ(StatisticManager::GetCurrentCastlePvpWins(), c.pvpWins);
        EXPECT_EQ(Missions().UserFights, 1) << "every fight counts for the missions, revenges too";
        EXPECT_TRUE(Storages::IsQueued<StatisticStorage>());
        EXPECT_TRUE(Storages::IsQueued<MissionsStorage>());
    }
}

// The level kind is still Default from StartApp(), so both results enter the story record and make
// 2 battles, while the tutorial flag keeps them out of the missions' fights.
TEST_F(StatisticManagerResultsTest, TutorialLevelsCountNoMissionFights) {
    locations.tutorial = true;
    game.level = 1;
    Victory();
    Defeat();
    EXPECT_EQ(Missions().UserFights, 0);
    EXPECT_EQ(StatisticManager::GetWinRateStatistic(true).Battles, 2);
}

TEST_F(StatisticManagerResultsTest, SessionCountersFollowTheRun) {
    Victory();
    Defeat();
    Defeat();
    EXPECT_EQ(StatisticManager::GetUserSessionWinsCount(), 1);
    EXPECT_EQ(StatisticManager::GetUserSessionLosesCount(), 2);
    EXPECT_EQ(StatisticManager::GetUserSessionBattlesCount(), 3);
    EXPECT_EQ(StatisticManager::GetUserSessionShieldsStreak(), 3) << "victories and defeats both raise it";
    EXPECT_EQ(StatisticManager::GetUserSessionStoryLosesStreak(), 2);

    Play(LevelType::PvP);
    // This defeat raises the session battles from 3 to 4 but leaves the story streak at 2: a PvP
    // defeat neither extends nor ends it.
    Defeat();
    EXPECT_EQ(StatisticManager::GetUserSessionStoryLosesStreak(), 2) << "only story defeats extend it";
    Play(LevelType::Revenge);
    Victory();
    EXPECT_EQ(StatisticManager::GetUserSessionBattlesCount(), 4) << "a revenge is no session battle";
    // Journey counts as a story kind here.
    Play(LevelType::Journey);
    Victory();
    EXPECT_EQ(StatisticManager::GetUserSessionStoryLosesStreak(), 0) << "a story victory ends it";

    StatisticManager::ResetUserSessionShieldsStreak();
    EXPECT_EQ(StatisticManager::GetUserSessionShieldsStreak(), 0);
    Defeat();
    EXPECT_EQ(StatisticManager::GetUserSessionShieldsStreak(), 1);

    // Restart() writes the queued saves before it starts the app again, so zeros here mean the
    // session counters are not restored from the save.
    Restart();
    EXPECT_EQ(StatisticManager::GetUserSessionBattlesCount(), 0) << "a new run starts from 0";
    EXPECT_EQ(StatisticManager::GetUserSessionShieldsStreak(), 0);
}

TEST_F(StatisticManagerResultsTest, TheFinishMultiplierCountsVictoriesSinceItWasClaimed) {
    Victory();
    Play(LevelType::Revenge);
    Victory();
    EXPECT_EQ(StatisticManager::GetPassedLevelsWithoutMultiplier(), 2) << "revenges count too";
    Defeat();
    // The defeat neither adds to the count nor clears it; the claim event below does the clearing.
    EXPECT_EQ(StatisticManager::GetPassedLevelsWithoutMultiplier(), 2);
    Raise(GameEvents::OnFinishMultiplierClaimed);
    EXPECT_EQ(StatisticManager::GetPassedLevelsWithoutMultiplier(), 0);
}

}  // namespace
