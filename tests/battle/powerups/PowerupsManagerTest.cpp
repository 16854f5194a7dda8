#include "battle/powerups/PowerupsManager.h"

#include "battle/powerups/PowerupKinds.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantu {
namespace {

using Managers::PowerupsManager;

class PowerupsManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Configs::Set<Remote::RemoteVersionConfigs>(&versions);
        Configs::Set<CharmConfig>(&charm);
    }

    Remote::RemoteVersionConfigs versions;
    CharmConfig charm;
};

TEST_F(PowerupsManagerTest, EachSideGetsOneInstancePerKindWithItsSettings) {
    IBasePowerupState* player = PowerupsManager::Get(typeid(StrongX2Powerup), ArmyType::Player);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(PowerupsManager::Get(typeid(StrongX2Powerup), ArmyType::Player), player) << "made on first request only";
    IBasePowerupState* enemy = PowerupsManager::Get(typeid(StrongX2Powerup), ArmyType::Enemy);
    EXPECT_NE(enemy, player);
    EXPECT_EQ(static_cast<BasePowerup*>(enemy)->armyType(), ArmyType::Enemy);
    EXPECT_FALSE(player->Enabled());

    EXPECT_EQ(player->BaseParameters(), &charm.StrongX2PowerupSettings);
    EXPECT_EQ(PowerupsManager::Get<MeteorShowerPowerup>(ArmyType::Player)->BaseParameters(),
              &charm.MeteorShowerPowerupSettings);
    EXPECT_EQ(PowerupsManager::Get<DoubleEnergyPowerup>(ArmyType::Player)->BaseParameters(),
              &charm.DoubleEnergyPowerupSettings);
    EXPECT_EQ(PowerupsManager::Get<SpeedX2Powerup>(ArmyType::Player)->BaseParameters(), &charm.SpeedX2PowerupSettings);

    EXPECT_EQ(PowerupsManager::Get(typeid(int), ArmyType::Player), nullptr) << "not a powerup class";
    Configs::Set<CharmConfig>(nullptr);
    EXPECT_EQ(player->BaseParameters(), nullptr) << "without a charm config";
}

TEST_F(PowerupsManagerTest, TheFactoryOffersTheKindsInItsOrder) {
    const std::vector<std::type_index> expected = {typeid(MeteorShowerPowerup), typeid(DoubleEnergyPowerup),
                                                   typeid(StrongX2Powerup), typeid(SpeedX2Powerup)};
    EXPECT_EQ(PowerupsManager::FactoryTypes(), expected);
    EXPECT_STREQ(PowerupsManager::Get<SpeedX2Powerup>(ArmyType::Player)->Name(), "SpeedX2Powerup");
}

}  // namespace
}  // namespace Vantu
