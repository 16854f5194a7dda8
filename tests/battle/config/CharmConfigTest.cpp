/*
 * Checks which parameter set a charm uses for a level type: the first custom set naming that type,
 * or else the default set. Most checks pass the level type in, while the last relies on the
 * overload that asks for the level being played.
 */
#include "battle/config/CharmConfig.h"

#include "core/managers/PvPManager.h"

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

using Vantu::LevelType;

TEST(CharmConfig, CustomParametersServeTheirLevelTypeAndDefaultsEveryOther) {
    CharmConfig::MeteorShowerPowerupParameters meteor;
    // The radii differ, 3 for the default and 5 for the bonus set, so the number alone tells which
    // set answered.
    meteor._defaultParameters.Radius = 3.0f;
    CharmConfig::MeteorShowerParameters bonus;
    bonus.LevelType = LevelType::Bonus;
    bonus.Radius = 5.0f;
    meteor._customParameters = {bonus};

    struct Case {
        LevelType levelType;
        float radius;
    };
    for (auto [levelType, radius] : {Case{LevelType::Bonus, 5.0f}, Case{LevelType::Default, 3.0f},
                                     Case{LevelType::Defense, 3.0f}, Case{LevelType::Journey, 3.0f},
                                     Case{LevelType::Revenge, 3.0f}, Case{LevelType::PvP, 3.0f}}) {
        SCOPED_TRACE(Vantu::ToString(levelType));
        EXPECT_EQ(meteor.GetParameters(levelType).Radius, radius);
    }
}

TEST(CharmConfig, TheFirstCustomSetForALevelTypeWins) {
    CharmConfig::DoubleEnergyPowerupParameters energy;
    energy._defaultParameters.Energy = 2.0f;
    CharmConfig::DoubleEnergyParameters first;
    first.LevelType = LevelType::PvP;
    first.Energy = 3.0f;
    // Copying keeps the PvP level type, so the two sets compete for the same key and differ only
    // in energy.
    CharmConfig::DoubleEnergyParameters second = first;
    second.Energy = 4.0f;
    energy._customParameters = {first, second};

    // Asked through the base, as the powerups manager holds them.
    const CharmConfig::BasePowerupParameters& base = energy;
    // Comparing addresses proves that the call returns the stored set itself and not a copy. Such
    // a reference lasts only as long as the config and its custom list stay unchanged.
    EXPECT_EQ(&base.GetParameters(LevelType::PvP), &energy._customParameters[0]);
    EXPECT_EQ(energy.GetParameters(LevelType::PvP).Energy, 3.0f);
    EXPECT_EQ(&base.GetParameters(LevelType::Bonus), &energy._defaultParameters);
}

// A world is needed because the overload without arguments depends on the state of the game.
class CharmConfigLevelTest : public WorldTest {};

TEST_F(CharmConfigLevelTest, WithoutALevelTypeTheSetOfTheLevelBeingPlayedServes) {
    CharmConfig::DoubleEnergyPowerupParameters energy;
    CharmConfig::DoubleEnergyParameters pvp;
    pvp.LevelType = LevelType::PvP;
    energy._customParameters = {pvp};
    // PvP mode makes the level being played a PvP one, which is the only type with a custom set
    // here.
    Vantu::Managers::PvPManager::SetPvPMode(true);
    EXPECT_EQ(&energy.GetParameters(), &energy._customParameters[0]);
}
