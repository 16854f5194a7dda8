/*
 * Runs the double energy powerup through a whole battle and into the next one. The powerup is
 * enabled through PowerupsManager, service events start and end the game, and DrawEnergyManager is
 * read to see the effect on start energy, maximum and regeneration. The enemy's account serves as
 * the control.
 */
#include "battle/powerups/DoubleEnergyPowerup.h"

#include "battle/powerups/PowerupsManager.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/DrawEnergyManager.h"

#include "tests/support/LevelGame.h"
#include "tests/support/WorldTest.h"

#include <engine/platform/Application.h>

#include <gtest/gtest.h>

namespace Vantu {
namespace {

using Managers::DrawEnergyManager;
using Managers::PowerupsManager;

// Regeneration is fixed at 1 for both sides, so a doubled speed would show up as 2.
Configs::EnergyData Account(ArmyType side, float maximum, float start) {
    Configs::EnergyData data;
    data.ArmyType = side;
    data.MaxEnergyLevel = maximum;
    data.StartEnergyLevel = start;
    data.EnergyRegenSpeed = 1.0f;
    return data;
}

class DoubleEnergyPowerupTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The configs, the game service and the collected events are all in place before the two
        // managers are initialised at the end.
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        Configs::Set<Remote::RemoteVersionConfigs>(&versions);
        gameConfig.EnergySettings.EnergyDatas = {Account(ArmyType::Player, 10, 5), Account(ArmyType::Enemy, 10, 4)};
        Configs::Set<GameConfig>(&gameConfig);
        charm.DoubleEnergyPowerupSettings._defaultParameters.Energy = 2.0f;
        Configs::Set<CharmConfig>(&charm);
        Services::Provide<IGameService>(&game);
        DrawEnergyManager::Init();
        PowerupsManager::Init();
    }

    Remote::RemoteVersionConfigs versions;
    GameConfig gameConfig;
    CharmConfig charm;
    TestSupport::LevelGame game{5};
};

TEST_F(DoubleEnergyPowerupTest, ThePlayerStartsWithAndHoldsTwiceTheEnergyUntilTheGameIsOver) {
    // Enabling comes before the start event, so the battle opens with 5 x 2 = 10 instead of 5.
    PowerupsManager::Get<DoubleEnergyPowerup>(ArmyType::Player)->Enable(CurrencyFlowReason::Other);
    ServicesEvents::StartGame(true);

    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 10.0f) << "twice the start energy";
    // 10 + 100 is far over the limit, so the result is the doubled maximum, 10 x 2 = 20.
    DrawEnergyManager::AddEnergy(ArmyType::Player, 100.0f, false);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 20.0f) << "twice the maximum";
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetEnergyRegenSpeed(ArmyType::Player), 1.0f) << "regeneration unchanged";
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy), 4.0f) << "the enemy's energy unchanged";

    ServicesEvents::GameOver();

    EXPECT_FLOAT_EQ(DrawEnergyManager::GetEnergyFactor(ArmyType::Player), 1.0f);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetMaxEnergy(ArmyType::Player), 10.0f);
    // The powerup is not enabled again, so this start shows that the end of the last game removed
    // the factor for good.
    ServicesEvents::StartGame(true);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 5.0f) << "the next battle starts plain";
}

}  // namespace
}  // namespace Vantu
