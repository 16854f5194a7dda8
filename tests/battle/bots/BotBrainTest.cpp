#include "battle/bots/BotBrain.h"

#include "battle/bots/ClassicModeBotBrain.h"
#include "battle/bots/SmartBotBrain.h"
#include "battle/powerups/PowerupsManager.h"
#include "core/managers/BotsManager.h"
#include "core/managers/DifficultyManager.h"

#include "tests/battle/flow/BattleFlowWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>

using namespace FlowTests;
using BotType = Managers::BotsManager::BotType;

namespace {

/// A unit drawn, at the whole second of scaled time it came.
using Drawn = std::pair<int, MortalEntityType>;

class BotBrainTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        GameEvents::OnMortalEntityCreated->Subscribe(Handler<MortalEntity*>::Closure(
            10,
            [this](MortalEntity* unit) {
                drawn.emplace_back(static_cast<int>(std::lround(Time::time())), unit->GetMortalEntityType());
                positions.push_back(unit->Position());
            },
            "Recorder"));
    }

    std::vector<Drawn> drawn;
    std::vector<Vector3> positions;
};

}  // namespace

TEST_F(BotBrainTest, TheClassicBrainDrawsItsWavesInOrderAndRepeatsTheLastOnes) {
    MakeSequence("BattleSequence", Drawers({"Data/Waves/BotWaves"}));
    const int start = static_cast<int>(std::lround(Time::time()));
    StartGame();

    StepSeconds(24.0f);

    using K = MortalEntityType;
    // Waves 0 1 2, then back two: 1 2 1. Wave 2 is two knights.
    const std::vector<Drawn> expected{{2, K::Knight}, {5, K::Archer}, {9, K::Knight},  {9, K::Knight},
                                      {14, K::Archer}, {18, K::Knight}, {18, K::Knight}, {23, K::Archer}};
    std::vector<Drawn> fromStart = drawn;
    for (Drawn& unit : fromStart) unit.first -= start;
    EXPECT_EQ(fromStart, expected);
    // Around the scene's draw centre, on the drawer's ring.
    for (const Vector3& position : positions) {
        EXPECT_NEAR((position - Vector3(0, 0, DRAW_CENTER_Z)).magnitude(), UnitsDrawer::DRAW_RADIUS, 0.01f);
    }
}

TEST_F(BotBrainTest, ABrainWithoutWavesDrawsNothing) {
    MakeSequence();
    StartGame();

    StepSeconds(5.0f);

    EXPECT_TRUE(drawn.empty());
}

TEST_F(BotBrainTest, TheBattleOverStopsTheBrain) {
    MakeSequence("BattleSequence", Drawers({"Data/Waves/BotWaves"}));
    StartGame();
    StepSeconds(3.0f);
    ASSERT_EQ(drawn.size(), 1u);

    ServicesEvents::BattleOver();
    StepSeconds(10.0f);

    EXPECT_EQ(drawn.size(), 1u);
}

TEST_F(BotBrainTest, TheManagerMakesABrainObjectNamedAfterTheKind) {
    BotBrain* smart = Managers::BotsManager::CreateBotBrain(BotType::SmartBot);
    ASSERT_NE(dynamic_cast<SmartBotBrain*>(smart), nullptr);
    EXPECT_EQ(smart->gameObject()->name(), "SmartBot");
    EXPECT_EQ(Managers::BotsManager::GetCurrentBotBrain(), smart);
    EXPECT_EQ(Managers::BotsManager::GetCurrentBotType(), BotType::SmartBot);

    try {
        Managers::BotsManager::CreateBotBrain(BotType::JourneyModeBot);
        FAIL() << "a kind without a brain class was made";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "bot JourneyModeBot does't icluded");
    }
}

TEST_F(BotBrainTest, TheCurrentModeIsSmartWhenTheDifficultyAsksOrAPlayerPowerupIsOn) {
    struct Case {
        bool smartBotEnabled;
        bool powerupOn;
        bool smart;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.smartBotEnabled) + " " + std::to_string(c.powerupOn));
        Managers::DifficultyManager::SetSmartBotEnabled(c.smartBotEnabled);
        Managers::PowerupsManager::SetAnyPlayerPowerupActivated(c.powerupOn);
        Flow::BattleSequence* sequence = MakeSequence();

        BotBrain* brain = sequence->CreateCurrentModeBotBrain();

        EXPECT_EQ(dynamic_cast<SmartBotBrain*>(brain) != nullptr, c.smart);
        EXPECT_EQ(dynamic_cast<ClassicModeBotBrain*>(brain) != nullptr, !c.smart);
    }
}
