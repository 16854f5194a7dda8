// The end of a battle: the first result wins, captures after it change
// nothing, the looting countdown's length, the tutorial, shield and journey
// paths, surrender, and battle over with and without the timer.

#include "GameServiceFixture.h"

#include "battle/cameras/GameCameras.h"
#include "core/managers/CastleLootingManager.h"
#include "core/managers/InvasionsManager.h"
#include "core/managers/StatisticManager.h"
#include "core/util/Debug.h"
#include "meta/config/CastleLootingConfig.h"
#include "entities/effects/CombatParticles.h"
#include "entities/mortal/Tower.h"

#include <engine/core/LogCapture.h>

namespace GameServiceTests {
namespace {

using Managers::InvasionsManager;

/// Counts the results and finish screens raised.
struct ResultCounts {
    int victories = 0;
    int defeats = 0;
    int gameOvers = 0;
    int clears = 0;

    // The handlers are static and reach the live counters through this pointer, so it must be set
    // before any of these events is raised.
    static ResultCounts* current;
    static void OnVictory() { ++current->victories; }
    static void OnDefeat() { ++current->defeats; }
    static void OnGameOver() { ++current->gameOvers; }
    static void OnClear() { ++current->clears; }

    // Adds the handlers to the current subscribers. Calling it twice in one test would count every
    // event twice, so SetUp calls it once and tests reset the numbers instead.
    void Listen() {
        current = this;
        ServicesEvents::OnVictory = ServicesEvents::OnVictory + STATIC_HANDLER(ResultCounts::OnVictory);
        ServicesEvents::OnDefeat = ServicesEvents::OnDefeat + STATIC_HANDLER(ResultCounts::OnDefeat);
        ServicesEvents::OnGameOver = ServicesEvents::OnGameOver + STATIC_HANDLER(ResultCounts::OnGameOver);
        ServicesEvents::OnClearScene = ServicesEvents::OnClearScene + STATIC_HANDLER(ResultCounts::OnClear);
    }
};
ResultCounts* ResultCounts::current = nullptr;

class GameServiceResult : public GameServiceTest {
protected:
    // The counters listen before the game starts, so nothing raised from the start on is missed.
    // Starting here also lets Surrender count in the tests below.
    void SetUp() override {
        GameServiceTest::SetUp();
        counts.Listen();
        service->StartGame();
    }

    ResultCounts counts;
};

TEST_F(GameServiceResult, TheFirstResultWinsAndItsFinishScreenFollows) {
    struct Case {
        const char* name;
        bool victoryFirst;
        GameOverResult result;
    };
    for (const Case& c : {Case{"victory then defeat", true, GameOverResult::Victory},
                          Case{"defeat then victory", false, GameOverResult::Defeat}}) {
        SCOPED_TRACE(c.name);
        // Clears the result of the previous row; otherwise this row's first result would itself
        // come too late and be ignored.
        service->Init();
        ui.changes.clear();
        // Assigning zeroes the numbers in place. The object stays the same, so the static pointer
        // and the subscriptions remain valid.
        counts = ResultCounts{};
        if (c.victoryFirst) {
            service->Victory();
            service->Defeat();
        } else {
            service->Defeat();
            service->Victory();
        }
        // Runs half a second past the finish delay, so a finish screen belonging to the losing
        // second call would have appeared as well.
        StepUntil([] { return false; }, FINISH_DELAY + 0.5f);

        EXPECT_EQ(service->IsVictory(), c.victoryFirst);
        EXPECT_EQ(service->LastGameOverResult(), c.result);
        EXPECT_EQ(counts.gameOvers, 1);
        // The sum is one in both rows: the second call raises neither its own event nor the first
        // one again.
        EXPECT_EQ(counts.victories + counts.defeats, 1);
        EXPECT_EQ(counts.clears, 1);
        EXPECT_FALSE(ui.Changed<UI::VictoryUI>() && ui.Changed<UI::DefeatUI>());
        EXPECT_EQ(ui.Last(), c.victoryFirst ? std::type_index(typeid(UI::VictoryUI))
                                            : std::type_index(typeid(UI::DefeatUI)));
    }
}

TEST_F(GameServiceResult, ACaptureAfterTheResultIsIgnored) {
    service->Defeat();
    PlayerTakesLastTower();
    // Long enough for a looting countdown of the usual three seconds to end, had the capture
    // started one.
    StepUntil([] { return false; }, 5.0f);
    EXPECT_FALSE(service->IsVictory());
    EXPECT_FALSE(service->IsBattleOver());
    EXPECT_FALSE(ui.Changed<UI::CastleLootingUI>());
    EXPECT_EQ(counts.victories, 0);
}

TEST_F(GameServiceResult, ASecondCaptureDuringTheLootingStartsNoSecondCountdown) {
    int started = 0;
    // A local class can't use the function's ordinary locals, but it can use a static one. The
    // pointer gives the static handler access to this run's counter.
    static int* startedCount = nullptr;
    startedCount = &started;
    struct Counter {
        static void OnStarted() { ++*startedCount; }
    };
    GameEvents::OnCastleLootingStarted = GameEvents::OnCastleLootingStarted + STATIC_HANDLER(Counter::OnStarted);
    PlayerTakesLastTower();
    // No frame runs between the two captures, so the second one falls inside the first countdown.
    PlayerTakesLastTower();
    StepUntil([this] { return service->IsGameOver(); }, 10.0f);
    // Keeps running after the first countdown has ended, so a second one would have time to finish
    // and raise another victory.
    StepUntil([] { return false; }, 5.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(counts.victories, 1);
}

TEST_F(GameServiceResult, OnlyADefaultLevelsDefeatIsRemembered) {
    struct Case {
        LevelType level;
        GameOverResult expected;
    };
    // The default level comes first and leaves a Defeat behind. The None expected in the next row
    // therefore also needs Init to have reset it.
    for (const Case& c : {Case{LevelType::Default, GameOverResult::Defeat}, Case{LevelType::Bonus, GameOverResult::None},
                          Case{LevelType::PvP, GameOverResult::None}, Case{LevelType::Journey, GameOverResult::None}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // The type is set before Init and Defeat, so both run under the row's level type.
        Managers::LevelsManager::SetLoadedSceneType(c.level);
        service->Init();
        service->Defeat();
        EXPECT_EQ(service->LastGameOverResult(), c.expected);
    }
}

// The countdown waits in whole scaled seconds, always at least one.
TEST_F(GameServiceResult, TheLootingWaitsWholeSecondsAndAtLeastOne) {
    auto config = ScriptableObject::CreateInstance<Configs::CastleLootingConfig>();
    Configs::Set<Configs::CastleLootingConfig>(config.get());
    struct Case {
        float lootingTime;
        float expectedWait;
    };
    // Zero and negative times are raised to one second, 2.5 is rounded up to 3, and 3 stays 3.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{-2.0f, 1.0f}, Case{2.5f, 3.0f}, Case{3.0f, 3.0f}}) {
        SCOPED_TRACE(c.lootingTime);
        config->VictoryLootingTime = c.lootingTime;
        service->Init();
        ui.changes.clear();
        // Gives the enemy a tower again, so that each row's capture is once more the one that
        // takes the last.
        sequence.towersAlive[ArmyType::Enemy] = true;
        PlayerTakesLastTower();
        EXPECT_FALSE(service->IsGameOver());
        EXPECT_EQ(ui.Last(), std::type_index(typeid(UI::CastleLootingUI)));
        // StepUntil returns the time that passed. The limit is well above the longest expected
        // wait, so a countdown that never ends fails the checks below instead of hanging.
        const float waited = StepUntil([this] { return service->IsGameOver(); }, 10.0f);
        EXPECT_TRUE(service->IsVictory());
        // Within one frame of the whole seconds.
        EXPECT_GE(waited, c.expectedWait - 0.01f);
        EXPECT_LT(waited, c.expectedWait + 0.26f);
    }
}

TEST_F(GameServiceResult, TheLootingCountsDownInTheLog) {
    Debug::SetDebugMode(true);
    PlayerTakesLastTower();
    StepUntil([this] { return service->IsGameOver(); }, 10.0f);
    std::vector<std::string> lines;
    for (const LogEntry& entry : log().entries()) {
        // Picks the countdown out of the whole log by type and text, so unrelated messages can't
        // disturb the comparison.
        if (entry.type == LogType::Warning && entry.message.find("Looting") != std::string::npos) {
            lines.push_back(entry.message);
        }
    }
    // This test sets no looting config of its own, and the countdown starts at three. It logs the
    // seconds left from 3 to 1 and then the completion, never a zero.
    const std::vector<std::string> expected{"Warning: Looting.... 3", "Warning: Looting.... 2",
                                            "Warning: Looting.... 1", "Warning: Looting Completed!"};
    EXPECT_EQ(lines, expected);
}

TEST_F(GameServiceResult, TutorialLevelsWinAtOnceWithoutTheLooting) {
    locations.tutorial = true;
    PlayerTakesLastTower();
    // Checked without stepping a frame, so the victory has to come from within the capture itself.
    EXPECT_TRUE(service->IsVictory());
    EXPECT_TRUE(service->IsBattleOver());
    EXPECT_FALSE(ui.Changed<UI::CastleLootingUI>());
}

TEST_F(GameServiceResult, AShieldedOpponentBreaksItsShieldAndLosesAtOnce) {
    InvasionsManager::SetBotHasShield(true);
    // A real tower is passed here, while most captures in these tests name none, because the
    // shield path goes on to take particles for it.
    auto* tower = GameObject::Create("Tower")->AddComponent<Entities::Tower>();
    PlayerTakesLastTower(tower);

    EXPECT_TRUE(service->IsVictory());
    EXPECT_FALSE(ui.Changed<UI::CastleLootingUI>());
    EXPECT_EQ(InvasionsManager::ShieldBrokenPopupsShown(), 1);
    EXPECT_EQ(Managers::StatisticManager::GetUserSessionShieldsStreak(), 0);
    // The victory is immediate but the particles are not: the pool is untouched right after the
    // capture and gives out one effect after the shield delay.
    EXPECT_TRUE(pools.taken.empty());
    StepUntil([this] { return !pools.taken.empty(); }, SHIELD_DELAY + 1.0f);
    ASSERT_EQ(pools.taken.size(), 1u);
    EXPECT_EQ(pools.taken[0], std::type_index(typeid(Entities::CastleProtectedParticles)));
}

TEST_F(GameServiceResult, TheShieldPathRunsOnTutorialLevelsToo) {
    locations.tutorial = true;
    InvasionsManager::SetBotHasShield(true);
    PlayerTakesLastTower();
    EXPECT_TRUE(service->IsVictory());
    // A tutorial level wins at once too, so the victory alone wouldn't tell the paths apart. The
    // popup shows that the shield is looked at before the tutorial rule.
    EXPECT_EQ(InvasionsManager::ShieldBrokenPopupsShown(), 1);
}

TEST_F(GameServiceResult, AJourneyLevelLootsEvenAShieldedOpponent) {
    InvasionsManager::SetBotHasShield(true);
    // The journey type overrides the shield: the countdown runs, no popup is shown, and the
    // victory comes only at its end.
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Journey);
    PlayerTakesLastTower();
    EXPECT_FALSE(service->IsGameOver());
    EXPECT_EQ(ui.Last(), std::type_index(typeid(UI::CastleLootingUI)));
    EXPECT_EQ(InvasionsManager::ShieldBrokenPopupsShown(), 0);
    StepUntil([this] { return service->IsGameOver(); }, 10.0f);
    EXPECT_TRUE(service->IsVictory());
}

TEST_F(GameServiceResult, TheEnemysLastCaptureIsADefeat) {
    // No frames are stepped before the checks, since only the player's win has a looting countdown
    // in front of it.
    EnemyTakesLastTower();
    EXPECT_TRUE(service->IsBattleOver());
    EXPECT_TRUE(service->IsGameOver());
    EXPECT_FALSE(service->IsVictory());
    EXPECT_EQ(counts.defeats, 1);
}

TEST_F(GameServiceResult, ACaptureThatLeavesBothSidesTowersChangesNothing) {
    // Raises the event alone and leaves both sides' towers standing. The result depends on a side
    // having lost its last tower, not on the capture event.
    Raise(GameEvents::OnTowerCaptured, static_cast<Entities::Tower*>(nullptr));
    EXPECT_FALSE(service->IsBattleOver());
    EXPECT_FALSE(service->IsGameOver());
}

TEST_F(GameServiceResult, SurrenderCountsOnlyWhileTheGameRuns) {
    service->Surrender();
    EXPECT_TRUE(service->IsSurrender());
    EXPECT_TRUE(service->IsGameOver());
    // Surrender ends the game as a defeat but doesn't mark the battle as over, unlike the enemy's
    // last capture.
    EXPECT_FALSE(service->IsBattleOver());
    EXPECT_EQ(counts.defeats, 1);

    // After the result.
    service->Init();
    service->Victory();
    service->Surrender();
    EXPECT_FALSE(service->IsSurrender());
    EXPECT_TRUE(service->IsVictory());

    // Before the game's start.
    service->LoadNextLevel();
    service->Init();
    service->Surrender();
    EXPECT_FALSE(service->IsSurrender());
    EXPECT_FALSE(service->IsGameOver());
    // Still the one defeat from the first surrender, so neither of the two refused ones raised the
    // event.
    EXPECT_EQ(counts.defeats, 1);
}

TEST_F(GameServiceResult, BattleOverShowsTheFinishScreenOnlyWhenTheTimerEnded) {
    // Stands in for the scene's cameras and counts the requests for the battle-over view; shakes
    // are ignored.
    struct BattleOverCounter : IGameCameras {
        int battleOvers = 0;
        void ImpactShake(CameraShakePower, bool) override {}
        void EnableBattleOverCamera() override { ++battleOvers; }
    } cameras;
    GameCameras::SetCurrent(&cameras);
    service->BattleOver(false);
    EXPECT_TRUE(service->IsBattleOver());
    EXPECT_FALSE(ui.Changed<UI::BattleFinishUI>());
    EXPECT_EQ(cameras.battleOvers, 0);

    // Clears the battle-over flag, so the next call is a first one again and not a repeat.
    service->Init();
    service->BattleOver(true);
    EXPECT_TRUE(ui.Changed<UI::BattleFinishUI>());
    // The finish screen is laid over the current one instead of replacing it.
    EXPECT_FALSE(ui.changes.back().clearPrev);
    EXPECT_EQ(cameras.battleOvers, 1);
    // The cameras object is a local, so the global pointer to it is cleared before the test
    // returns.
    GameCameras::SetCurrent(nullptr);
}

}  // namespace
}  // namespace GameServiceTests
