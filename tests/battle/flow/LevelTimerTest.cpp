#include "battle/flow/LevelTimer.h"

#include "battle/flow/BonusSequence.h"
#include "battle/flow/DefenseSequence.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/CoinsChestObstacle.h"

#include "tests/battle/flow/BattleFlowWorld.h"
#include "tests/support/BattleSceneFake.h"

#include <gtest/gtest.h>

using namespace FlowTests;

namespace {

class LevelTimerTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        Services::Provide<ISceneService>(&scenes);
        GameEvents::OnLevelTimerTick->Subscribe(
            Handler<int>::Closure(20, [this](int time) { ticks.push_back(time); }, "Recorder"));
        GameEvents::OnLevelTimerEnded->Subscribe(Handler<>::Closure(21, [this]() { ++ended; }, "Recorder"));
    }

    /// The timer the level sequence carries.
    Flow::LevelTimer* Timer(Component* sequence) { return sequence->GetComponent<Flow::LevelTimer>(); }

    TestSupport::BattleSceneFake scenes{true};
    std::vector<int> ticks;
    int ended = 0;
};

}  // namespace

TEST_F(LevelTimerTest, TheCountdownTicksEachScaledSecondAndEndsAtZero) {
    Flow::LevelTimer* timer = Timer(MakeSequence());
    ASSERT_NE(timer, nullptr);
    Time::SetTimeScale(2.0f);

    timer->StartTimer(3.4f);
    StepSeconds(2.95f);
    EXPECT_EQ(ticks, (std::vector<int>{2, 1}));
    EXPECT_EQ(ended, 0);
    StepSeconds(3.0f);

    EXPECT_EQ(ticks, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(LevelTimerTest, TheBattleOverStopsTheCountdown) {
    Flow::LevelTimer* timer = Timer(MakeSequence());
    timer->StartTimer(5.0f);
    StepSeconds(1.5f);

    ServicesEvents::BattleOver();
    StepSeconds(5.0f);

    EXPECT_EQ(ticks, std::vector<int>{4});
    EXPECT_EQ(ended, 0);
}

TEST_F(LevelTimerTest, OnlyTimedLevelsRunTheCountdownFromTheGamesStart) {
    struct Case {
        const char* name;
        LevelType type;
        int level;
        int duration;
        bool timed;
    };
    for (const Case& c : {Case{"story level 2", LevelType::Default, 2, 120, false},
                          Case{"story level 3", LevelType::Default, 3, 120, true},
                          Case{"no duration", LevelType::Default, 3, 0, false},
                          Case{"bonus level 1", LevelType::Bonus, 1, 0, true},
                          Case{"journey level", LevelType::Journey, 5, 120, false}}) {
        SCOPED_TRACE(c.name);
        game.level = c.level;
        levels->DefaultLevelDuration = c.duration;
        levels->BonusLevelDuration = 30;
        Managers::LevelsManager::SetLoadedSceneType(c.type);
        Flow::LevelTimer* timer = Timer(MakeSequence());

        StartGame();

        EXPECT_EQ(timer->IsRunning(), c.timed);
        Object::Destroy(timer->gameObject());
        World::Step();
    }
}

TEST_F(LevelTimerTest, TheBonusLevelSendsUnitsToTheNearestLivingChestAndWinsAtTheEnd) {
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Bonus);
    auto* sequence = MakeSequence<Flow::BonusSequence>("BonusSequence", "");
    EXPECT_EQ(BonusSequence::Instance(), static_cast<IBonusSequence*>(sequence));
    auto* near = Place<Entities::CoinsChestObstacle>(ArmyType::Neutral, Vector3(0, 0, 3));
    auto* far = Place<Entities::CoinsChestObstacle>(ArmyType::Neutral, Vector3(0, 0, 8));
    sequence->RegisterCoinsChest(far);
    sequence->RegisterCoinsChest(near);
    sequence->RegisterCoinsChest(near);
    Knight* knight = Place<Knight>(ArmyType::Player, Vector3::zero());
    EXPECT_EQ(sequence->CoinsChests().size(), 2u);

    MortalEntity* target = nullptr;
    EXPECT_TRUE(sequence->TryGetNearTarget(knight, target));
    EXPECT_EQ(target, near);
    near->EntityData.IsAlive = false;
    EXPECT_TRUE(sequence->TryGetNearTarget(Vector3::zero(), target));
    EXPECT_EQ(target, far);

    Raise(GameEvents::OnLevelTimerTick, 0);
    Raise(GameEvents::OnLevelTimerTick, 0);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"BattleOver(true)", "Victory"}));
}

TEST_F(LevelTimerTest, TheDefenseLevelWinsAtTheEndAndKillsEveryOtherSide) {
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Defense);
    auto* sequence = MakeSequence<Flow::DefenseSequence>("DefenseSequence");
    Knight* player = Place<Knight>(ArmyType::Player, Vector3(0, 0, -2));
    Knight* enemy = Place<Knight>(ArmyType::Enemy, Vector3(0, 0, 2));
    EXPECT_TRUE(sequence->HasTowersAliveByArmy(ArmyType::Enemy));  // only the player's towers count
    EXPECT_FALSE(sequence->HasTowersAliveByArmy(ArmyType::Player));

    Raise(GameEvents::OnLevelTimerTick, 0);

    EXPECT_EQ(game.calls, (std::vector<std::string>{"BattleOver(false)", "Victory"}));
    EXPECT_TRUE(player->IsAlive());
    EXPECT_FALSE(enemy->IsAlive());
}
