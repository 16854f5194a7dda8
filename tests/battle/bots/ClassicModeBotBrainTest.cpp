#include "battle/bots/ClassicModeBotBrain.h"

#include "tests/battle/bots/BrainWorld.h"

#include <gtest/gtest.h>


#include <vector>

using namespace BrainTests;

namespace {

/// A drawing and the frames around it; well under any cooldown.
constexpr float SLACK = 0.2f;

class ClassicModeBotBrainTest : public BrainWorldTest {
protected:
    ClassicModeBotBrain* Brain() const { return dynamic_cast<ClassicModeBotBrain*>(EnemyBrain()); }

    std::vector<MortalEntityType> DrawnTypes() const {
        std::vector<MortalEntityType> types;
        for (const Drawn& unit : drawn) types.push_back(unit.type);
        return types;
    }
};

}  // namespace

TEST_F(ClassicModeBotBrainTest, WavesComeInOrderEachAfterThePreviousCooldownAndTheLastOnesRepeat) {
    SetWaves(2.0f, 1, {Wave(K::Knight, 1, 10.0f), Wave(K::Archer, 1, 8.0f)});
    StartBattle();
    ASSERT_NE(Brain(), nullptr);

    StepUntilElapsed(37.0f);

    // The knight at the initial delay, the archer a cooldown later, then the archer again and again.
    ASSERT_EQ(DrawnTypes(), (std::vector<MortalEntityType>{K::Knight, K::Archer, K::Archer, K::Archer, K::Archer}));
    EXPECT_NEAR(drawn[0].time, 2.0f, SLACK);
    EXPECT_NEAR(drawn[1].time - drawn[0].time, 10.0f, SLACK);
    for (std::size_t i = 2; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i].time - drawn[i - 1].time, 8.0f, SLACK) << i;
}

TEST_F(ClassicModeBotBrainTest, RepeatingMoreWavesThanTheListHoldsStartsOverFromTheFirst) {
    SetWaves(1.0f, 5, {Wave(K::Knight, 1, 2.0f), Wave(K::Archer, 1, 2.0f)});
    StartBattle();

    StepUntilElapsed(10.0f);

    EXPECT_EQ(DrawnTypes(),
              (std::vector<MortalEntityType>{K::Knight, K::Archer, K::Knight, K::Archer, K::Knight}));
}

TEST_F(ClassicModeBotBrainTest, TheRestOfAWaveIsDrawnAsEnergyComesAndTheRetriesTakeCycleTime) {
    SetCost(K::Knight, 3.0f);
    SetCost(K::Archer, 3.0f);
    SetEnemyEnergy(6.0f);  // two of the five knights
    SetWaves(2.0f, 1, {Wave(K::Knight, 5, 10.0f), Wave(K::Archer, 1, 10.0f)});
    StartBattle();

    StepUntilElapsed(6.0f);
    EXPECT_EQ(CountDrawn(K::Knight), 2);
    EXPECT_FLOAT_EQ(Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy), 0.0f) << "paid at once";
    EXPECT_FALSE(Brain()->HasEnergy());

    // Energy for the three left and the archer: the rest comes at the next try.
    SetEnemyEnergy(12.0f);
    EXPECT_TRUE(Brain()->HasEnergy());
    StepSeconds(SLACK);
    EXPECT_EQ(CountDrawn(K::Knight), 5);
    EXPECT_EQ(CountDrawn(K::Archer), 0);

    // The four seconds of retries came off the cooldown: the archer comes
    // ten seconds after the first drawing, not after the last.
    StepUntilElapsed(13.0f);
    ASSERT_EQ(CountDrawn(K::Archer), 1);
    EXPECT_NEAR(drawn.back().time, 12.0f, SLACK);
    EXPECT_EQ(Brain()->CurrentWaveIndex(), 1);
}

TEST_F(ClassicModeBotBrainTest, AWaveLackingEnergyForTheWholeCooldownIsPlayedAgainInFull) {
    SetCost(K::Knight, 3.0f);
    SetCost(K::Archer, 3.0f);
    SetEnemyEnergy(6.0f);
    SetWaves(2.0f, 1, {Wave(K::Knight, 5, 4.0f), Wave(K::Archer, 1, 4.0f)});
    StartBattle();

    // Two knights at 2 s; the retries run out of cooldown at 6 s and drew nothing.
    StepUntilElapsed(8.0f);
    EXPECT_EQ(CountDrawn(K::Knight), 2);
    EXPECT_EQ(Brain()->CurrentWaveIndex(), 0) << "nothing spawned by the last try: the same wave";

    // The new cycle asks for the whole wave again: five more, not the three left.
    SetEnemyEnergy(18.0f);
    StepSeconds(SLACK);
    EXPECT_EQ(CountDrawn(K::Knight), 7);
    StepUntilElapsed(11.0f);
    EXPECT_EQ(CountDrawn(K::Archer), 1);
}

TEST_F(ClassicModeBotBrainTest, InTheLastSecondsThePendingReloadIsCutAndNoneFollows) {
    SetWaves(2.0f, 1, {Wave(K::Knight, 1, 10.0f)});
    StartBattle();
    StepUntilElapsed(5.0f);
    ASSERT_EQ(CountDrawn(K::Knight), 1);

    // Three seconds left: the reload begun at 2 s ends now, and with 4 s or
    // less left a timed level has none.
    Raise(GameEvents::OnLevelTimerTick, 3);
    StepUntil([this] { return CountDrawn(K::Knight) == 2; }, 60);
    ASSERT_EQ(CountDrawn(K::Knight), 2);
    EXPECT_NEAR(drawn[1].time, 5.0f, SLACK);
    StepSeconds(0.5f);
    EXPECT_GE(CountDrawn(K::Knight), 4);
}

TEST_F(ClassicModeBotBrainTest, SpellDelayAndSpreadingStayWithinTheGamesDefaults) {
    _gameConfig->DefaultBotSpellDelayMinMax = Vector2(1.0f, 3.0f);
    _gameConfig->DefaultBotSpellSpreading = 2.0f;
    auto* brain = GameObject::Create("Brain")->AddComponent<ClassicModeBotBrain>();
    for (int i = 0; i < 200; ++i) {
        const float delay = brain->GetSpellDelay();
        EXPECT_GE(delay, 1.0f);
        EXPECT_LE(delay, 3.0f);
        const Vector3 spread = brain->GetSpellSpreading();
        EXPECT_EQ(spread.y, 0.0f);
        EXPECT_LE(spread.magnitude(), 2.0f + 1e-4f);
    }
}
