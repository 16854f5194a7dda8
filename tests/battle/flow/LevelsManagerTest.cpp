/*
 * Tests how the levels manager picks the current level's entry and kind, raises the progress
 * counters after a battle, keeps the finished level across a scene exit and sets the remaining
 * time. The inputs are the save, the levels config, the remote values and static mode flags such
 * as PvP and revenge. Because this state outlives a table row, the tables set what they depend on
 * again for each case. Control reaches the manager by direct calls, by the service Init and DeInit
 * events, by timer ticks and by scene loads.
 */
#include "tests/battle/flow/LevelsFlowFixture.h"

#include "battle/flow/LevelData.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/InvasionsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/PvPManager.h"
#include "core/storage/BotStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/Storages.h"

#include <engine/math/Mathf.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

using namespace Vantu;
using Vantu::Managers::InvasionsManager;
using Vantu::Managers::InventoryManager;
using Vantu::Managers::JourneyManager;
using Vantu::Managers::LevelsManager;
using Vantu::Managers::LevelTypeExtension;
using Vantu::Managers::PvPManager;

namespace {

// Index within a location at which the defense level comes. The tables also use DEFENSE_SLOT - 1,
// the ordinary slot just before it, so the value has to stay above zero.
constexpr int DEFENSE_SLOT = 3;

// Gives each test a story of three Default entries, so level 1 plays A, level 2 plays B and level
// 3 plays C. Tests that need another kind change an entry in place.
class LevelsManagerTest : public LevelsFlow::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        config->LocationDefenseLevelIndex = DEFENSE_SLOT;
        config->TutorialLevels = {Entry(LevelType::Default, "A"), Entry(LevelType::Default, "B"),
                                  Entry(LevelType::Default, "C")};
    }

    // Writes the save directly. The fake game service reads its level from the same place, so both
    // views of the level agree.
    static void SetLevel(int level) { GameStorage::Data().Level = level; }
};

TEST_F(LevelsManagerTest, ALevelBeyondTheStoryListPlaysItsLastEntry) {
    // The index is the level minus one, held at the last entry: level 3 gives 2, and level 5 would
    // give 4 but stays at 2.
    const std::size_t expected[] = {0, 1, 2, 2, 2};
    for (int level = 1; level <= 5; ++level) {
        SetLevel(level);
        // Addresses are compared, not contents: the manager hands out the config's own entry and
        // not a copy, so a write through it is seen by later readers.
        EXPECT_EQ(LevelsManager::GetCurrentLevelData(false), &config->TutorialLevels[expected[level - 1]])
            << "level " << level;
    }
}

TEST_F(LevelsManagerTest, TheFirstRemoteOverrideOfTheLevelIsWrittenIntoTheSharedEntryAndStays) {
    Remote::LevelOverrides overrides;
    // Level 2 is listed twice and the earlier item wins, so Hard with 3 seconds is expected and
    // not Insane with 5.
    overrides.LevelOverrideDatas = {{2, {BotLogicType::Hard, 3.0f}},
                                    {2, {BotLogicType::Insane, 5.0f}},
                                    {3, {BotLogicType::Medium, 1.0f}}};
    remote.overrides = &overrides;
    SetLevel(2);
    // Called for its side effect alone: asking for the level is what writes the override into the
    // entry.
    LevelsManager::GetCurrentLevelData(false);

    // With the remote source gone, the values read below can only come from the entry itself.
    remote.overrides = nullptr;
    const LevelData* data = LevelsManager::GetCurrentLevelData(true);
    ASSERT_EQ(data, &config->TutorialLevels[1]);
    EXPECT_EQ(data->BotSettings.BotLogicType, BotLogicType::Hard);
    EXPECT_FLOAT_EQ(data->BotSettings.ActivationTimer, 3.0f);
    EXPECT_EQ(config->TutorialLevels[2].BotSettings.BotLogicType, BotLogicType::Easy) << "level 3 was not asked for";
}

TEST_F(LevelsManagerTest, TheKindFollowsTheFirstRuleThatApplies) {
    struct Case {
        const char* name;
        bool pvp, revenge;
        LevelType loaded;
        bool battleScene;
        LevelType entry;
        int castles, indexInLocation;
        LevelType expected;
    };
    // The rows set rules against each other to fix their order: PvP, revenge, the loaded scene's
    // kind while in a battle, the story entry's own kind, the defense slot, then Default. The
    // bonus entry row sits on the defense slot with two castles and still gives Bonus, so the
    // entry beats the slot.
    const Case cases[] = {
        {"PvP before revenge", true, true, LevelType::Bonus, true, LevelType::Journey, 2, DEFENSE_SLOT, LevelType::PvP},
        {"revenge", false, true, LevelType::Bonus, true, LevelType::Default, 2, 0, LevelType::Revenge},
        {"loaded scene in a battle", false, false, LevelType::Bonus, true, LevelType::Journey, 2, 0, LevelType::Bonus},
        {"loaded scene counts only in a battle", false, false, LevelType::Defense, false, LevelType::Default, 1, 0,
         LevelType::Default},
        {"bonus entry", false, false, LevelType::None, true, LevelType::Bonus, 2, DEFENSE_SLOT, LevelType::Bonus},
        {"journey entry", false, false, LevelType::None, true, LevelType::Journey, 2, 0, LevelType::Journey},
        {"first castle has no defense", false, false, LevelType::None, true, LevelType::Default, 1, DEFENSE_SLOT,
         LevelType::Default},
        {"defense slot", false, false, LevelType::None, true, LevelType::Default, 2, DEFENSE_SLOT,
         LevelType::Defense},
        {"other slot", false, false, LevelType::None, true, LevelType::Default, 2, DEFENSE_SLOT - 1,
         LevelType::Default},
    };
    // Each row writes all seven inputs, since the flags and the save would otherwise carry over
    // from the row before. The save's level is left alone and selects entry 0, the one the row
    // edits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PvPManager::SetPvPMode(c.pvp);
        InvasionsManager::SetRevengeInProgress(c.revenge);
        LevelsManager::SetLoadedSceneType(c.loaded);
        scenes.gameScene = c.battleScene;
        config->TutorialLevels[0].LevelType = c.entry;
        SetCastles(c.castles);
        GameStorage::Data().LevelIndexInLocation = c.indexInLocation;
        EXPECT_EQ(LevelsManager::GetCurrentLevelInfo(), c.expected);
    }
}

TEST_F(LevelsManagerTest, IncreaseLevelRaisesTheCountersOfTheKindTheBattleHad) {
    struct Case {
        const char* name;
        bool pvp, revenge;
        int castles, indexInLocation;
        bool victory, journeyStarted;
        // Differences from the values set before the call, not final values; zero means the
        // counter must not move.
        int level, index, passed, extraBot, journey;  // the rises expected
    };
    // A default battle moves the index in the location even when lost, but the level needs a win.
    // A win that takes the index from 2 to the defense slot 3 leaves the level as it was; in the
    // first castle, which has no defense, the same step raises it. PvP moves its own two counters,
    // and revenge moves none unless a journey was started.
    const Case cases[] = {
        {"won PvP", true, false, 2, 0, true, false, 0, 0, 1, 1, 0},
        {"lost default", false, false, 2, 0, false, false, 0, 1, 0, 0, 0},
        {"won default", false, false, 2, 0, true, false, 1, 1, 0, 0, 0},
        {"won revenge", false, true, 2, 0, true, false, 0, 0, 0, 0, 0},
        {"won revenge after a journey start", false, true, 2, 0, true, true, 0, 0, 0, 0, 1},
        {"won default reaching the defense slot", false, false, 2, DEFENSE_SLOT - 1, true, false, 0, 1, 0, 0, 0},
        {"the first castle has no defense slot", false, false, 1, DEFENSE_SLOT - 1, true, false, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PvPManager::SetPvPMode(c.pvp);
        InvasionsManager::SetRevengeInProgress(c.revenge);
        SetCastles(c.castles);
        SetLevel(2);
        GameStorage::Data().LevelIndexInLocation = c.indexInLocation;
        StatisticStorage::Statistic().PassedDefaultLevelInLocation = 0;
        BotStorage::Data().CurrentExtraBotIndex = 0;
        // Zeroed before a journey may be started below, because a started mission takes its index
        // from here.
        CastlesStorage::Data().JourneyLevelIndex = 0;
        // Drops a mission left by an earlier row, so that journeyStarted alone decides whether one
        // is open.
        JourneyManager::ResetJourneyLevel();
        if (c.journeyStarted) JourneyManager::StartJourneyLevel();
        game.victory = c.victory;

        LevelsManager::IncreaseLevel();

        EXPECT_EQ(GameStorage::Data().Level, 2 + c.level);
        EXPECT_EQ(GameStorage::Data().LevelIndexInLocation, c.indexInLocation + c.index);
        EXPECT_EQ(StatisticStorage::Statistic().PassedDefaultLevelInLocation, c.passed);
        EXPECT_EQ(BotStorage::Data().CurrentExtraBotIndex, c.extraBot);
        EXPECT_EQ(CastlesStorage::Data().JourneyLevelIndex, c.journey);
        if (c.victory) {
            EXPECT_EQ(JourneyManager::StartedJourneyLevelIndex(), -1) << "a won battle ends the mission";
        }
        EXPECT_TRUE(Storages::IsQueued<GameStorage>());
    }
}

TEST_F(LevelsManagerTest, LeavingABattleKeepsTheFinishedLevelAndCachesTheNextOne) {
    SetLevel(1);
    scenes.gameScene = false;
    ServicesEvents::DeInit();
    EXPECT_EQ(LevelsManager::GetPreviousLevelData().scene.ScenePath, "") << "a menu exit keeps nothing";
    EXPECT_EQ(LevelsManager::GetPreviousLevelData().BricksReward, 200);

    scenes.gameScene = true;
    // This exit caches the entry of level 1, which is why raising the level afterwards does not
    // change the current entry until the next exit.
    ServicesEvents::DeInit();
    SetLevel(2);  // the finish screen raised the level
    EXPECT_EQ(LevelsManager::GetCurrentLevelData(false), &config->TutorialLevels[0]) << "cached at the exit";

    PvPManager::SetPvPMode(true);
    // The order inside the exit matters here. The finished level is copied from the cached entry,
    // A, and then the cache is renewed for level 2, which gives B. Renewing first would record B
    // as the finished level.
    ServicesEvents::DeInit();
    const LevelData& previous = LevelsManager::GetPreviousLevelData();
    EXPECT_EQ(previous.scene.ScenePath, "A");
    EXPECT_EQ(previous.LevelType, LevelType::PvP) << "the copy carries the kind the battle had";
    EXPECT_EQ(config->TutorialLevels[0].LevelType, LevelType::Default) << "the shared entry is not touched";
    EXPECT_EQ(LevelsManager::GetCurrentLevelData(false), &config->TutorialLevels[1]);
}

TEST_F(LevelsManagerTest, EveryLoadedSceneSetsTheKindOfItsLevelList) {
    // Both stands in the bonus and the defense list, and Bonus is expected for it, so the bonus
    // list takes precedence.
    config->BonusLevels = {{"Bonus_01"}, {"Both"}};
    config->DefenseLevels = {{"Defense_01"}, {"Both"}};
    config->JourneyLevels = {{"Journey_01"}};
    // Loading a path needs a builder for it. The builders are empty because the path alone decides
    // the kind.
    for (const char* path : {"Bonus_01", "Defense_01", "Journey_01", "Both", "Forest_01"}) {
        SceneManager::RegisterSceneBuilder(path, [](Scene) {});
    }
    struct Case {
        const char* path;
        LevelType expected;
    };
    for (const Case& c : {Case{"Defense_01", LevelType::Defense}, Case{"Both", LevelType::Bonus},
                          Case{"Journey_01", LevelType::Journey}, Case{"Forest_01", LevelType::None}}) {
        SCOPED_TRACE(c.path);
        // Starts as a kind that no row expects, so the check below also proves that a miss writes
        // None and does not leave the variable as it was.
        LevelType found = LevelType::Default;
        EXPECT_EQ(LevelsManager::TryGetLevelType(c.path, found), c.expected != LevelType::None);
        EXPECT_EQ(found, c.expected);
    }

    SceneManager::LoadScene("Bonus_01", LoadSceneMode::Additive);
    EXPECT_EQ(LevelsManager::GetCurrentLevelInfo(), LevelType::Bonus) << "an additive load counts too";
    // A scene from no list clears the kind the bonus scene had set, so the story entry decides
    // again and gives Default.
    SceneManager::LoadScene("Forest_01", LoadSceneMode::Single);
    EXPECT_EQ(LevelsManager::GetCurrentLevelInfo(), LevelType::Default);
}

TEST_F(LevelsManagerTest, TheTimerRunsForTheKindsDurationAndFollowsTheTicks) {
    config->BonusLevelDuration = 25;
    config->DefenceLevelDuration = 40;
    remote.defaultLevelDuration = 95;
    struct Case {
        LevelType loaded;
        int expected;
    };
    for (const Case& c : {Case{LevelType::Bonus, 25}, Case{LevelType::Defense, 40}, Case{LevelType::None, 95}}) {
        LevelsManager::SetLoadedSceneType(c.loaded);
        // The duration is taken when the services initialise, so the kind has to be set before
        // this. With None the story entry makes it a default level, whose 95 seconds come from the
        // remote value and not from the config.
        ServicesEvents::Init();
        EXPECT_EQ(LevelsManager::GetLevelRemainingTime(), c.expected) << ToString(c.loaded);
    }
    Raise(GameEvents::OnLevelTimerTick, 42);
    EXPECT_EQ(LevelsManager::GetLevelRemainingTime(), 42);
    // The remaining time is the duration rounded with halves to the even neighbour.
    EXPECT_EQ(Mathf::RoundToInt(90.5f), 90);
    // Both checks are needed: 91.5 alone would also fit rounding halves up, and 90.5 alone would
    // also fit rounding them down.
    EXPECT_EQ(Mathf::RoundToInt(91.5f), 92);
}

TEST_F(LevelsManagerTest, ExtraBotAndHardLevelsNeedADefaultLevelOutsideTheFirstCastle) {
    SetExtraBot(ExtraBotType::ExtraEasy);
    SetCastles(1);
    EXPECT_FALSE(LevelsManager::IsExtraBotLevel());
    SetCastles(2);
    EXPECT_TRUE(LevelsManager::IsExtraBotLevel());
    EXPECT_TRUE(LevelsManager::IsExtraEasyBotLevel());
    EXPECT_FALSE(LevelsManager::IsExtraInsaneBotLevel());
    PvPManager::SetPvPMode(true);
    EXPECT_FALSE(LevelsManager::IsExtraBotLevel());
    // The hard level check below needs a default level as well, so PvP is switched off again; the
    // two castles stay in force.
    PvPManager::SetPvPMode(false);

    config->TutorialLevels[0].DifficultyData.IsHardLevel = true;
    config->TutorialLevels[0].DifficultyData.PowerDifference = 90;
    // The other deck is 100, so the player's 80 falls below the limit of 90 and the level counts
    // as hard, while 95 does not. The entry's hard flag is set in both cases and is not enough by
    // itself.
    InventoryManager::SetDeckPowers(80, 100);
    EXPECT_TRUE(LevelsManager::IsHardLevel());
    InventoryManager::SetDeckPowers(95, 100);
    EXPECT_FALSE(LevelsManager::IsHardLevel()) << "the player's deck is strong enough";
}

// Case and spaces count: a lower-case name or a trailing space gives None, the same answer as for
// text that names no kind.
TEST(LevelTypeExtension, ParsesExactNamesOnly) {
    struct Case {
        const char* text;
        LevelType expected;
    };
    for (const Case& c : {Case{"Bonus", LevelType::Bonus}, Case{"PvP", LevelType::PvP}, Case{"bonus", LevelType::None},
                          Case{"Default ", LevelType::None}, Case{"", LevelType::None}}) {
        EXPECT_EQ(LevelTypeExtension::ParseLevelType(c.text), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
