/*
 * Checks the set of powerups one army holds, with at most one current instance per class. A
 * factory limited to two classes supplies the instances, and the enemy's energy factor in
 * DrawEnergyManager shows from outside whether a double energy powerup is in force.
 */
#include "battle/powerups/ArmyPowerups.h"

#include "battle/powerups/DoubleEnergyPowerup.h"
#include "battle/powerups/MeteorShowerPowerup.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/managers/DrawEnergyManager.h"

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vantu {
namespace {

using Managers::DrawEnergyManager;

class ArmyPowerupsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Configs::Set<Remote::RemoteVersionConfigs>(&versions);
        // Sets the factor expected while the powerup is enabled; without it the factor is 1.
        charm.DoubleEnergyPowerupSettings._defaultParameters.Energy = 2.0f;
        Configs::Set<CharmConfig>(&charm);
    }

    // The configs are registered by address, so they are fixture members that last for the whole
    // test body.
    Remote::RemoteVersionConfigs versions;
    CharmConfig charm;
    const ::Factory<BasePowerup> factory{
        {::Factory<BasePowerup>::Of<DoubleEnergyPowerup>(), ::Factory<BasePowerup>::Of<MeteorShowerPowerup>()}};
};

TEST_F(ArmyPowerupsTest, AddingAClassAgainReplacesItsInstanceAndSwitchesTheOldOneOff) {
    ArmyPowerups army(ArmyType::Enemy, factory);
    EXPECT_FALSE(army.Has<DoubleEnergyPowerup>());
    EXPECT_EQ(army.Get<DoubleEnergyPowerup>(), nullptr);
    EXPECT_EQ(army.Add(typeid(int)), nullptr) << "a class the factory lacks";

    auto* first = army.Add<DoubleEnergyPowerup>();
    auto* meteor = army.Add<MeteorShowerPowerup>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->armyType(), ArmyType::Enemy);
    EXPECT_EQ(army.Get<DoubleEnergyPowerup>(), first);
    first->Enable(CurrencyFlowReason::Other);
    EXPECT_TRUE(army.IsAnyPowerupActivated());
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetEnergyFactor(ArmyType::Enemy), 2.0f);

    // The first instance is still enabled here, so the factor can return to 1 only if Add switches
    // it off. The new instance does not inherit the enabled state.
    auto* second = army.Add<DoubleEnergyPowerup>();

    EXPECT_EQ(army.Get<DoubleEnergyPowerup>(), second);
    EXPECT_FALSE(second->Enabled());
    EXPECT_FALSE(army.IsAnyPowerupActivated());
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetEnergyFactor(ArmyType::Enemy), 1.0f) << "the replaced one's boost is gone";
    meteor->Enable(CurrencyFlowReason::Other);
    // The second double energy powerup is held but not enabled, so it is left out.
    EXPECT_EQ(army.GetActivePowerups(), (std::vector<BasePowerup*>{meteor}));
}

}  // namespace
}  // namespace Vantu
