/*
 * Pins down how draw-energy settings turn an army side into its energy record. The first entry
 * listed for the side is used, and a side with no entry gets the shared default record. The lookup
 * hands out references into the settings object, so a write through one is seen wherever that
 * record is used.
 */
#include "core/config/DrawEnergySettings.h"

#include <gtest/gtest.h>

using Vantu::ArmyType;
using Vantu::Configs::DrawEnergySettings;
using Vantu::Configs::EnergyData;

namespace {

EnergyData Energy(ArmyType armyType, float maxEnergy) {
    EnergyData data;
    data.ArmyType = armyType;
    data.MaxEnergyLevel = maxEnergy;
    return data;
}

}  // namespace

TEST(DrawEnergySettings, ASideGetsItsFirstEntry) {
    DrawEnergySettings settings;
    settings.EnergyDatas = {Energy(ArmyType::Enemy, 80.0f), Energy(ArmyType::Player, 100.0f),
                            Energy(ArmyType::Player, 120.0f)};
    EXPECT_EQ(settings.GetEnergyData(ArmyType::Player).MaxEnergyLevel, 100.0f);
    EXPECT_EQ(settings.GetEnergyData(ArmyType::Enemy).MaxEnergyLevel, 80.0f);
}

TEST(DrawEnergySettings, SidesWithoutAnEntryShareTheDefaultAndItsEnergy) {
    DrawEnergySettings settings;
    settings.EnergyDatas = {Energy(ArmyType::Player, 100.0f)};
    settings.DefaultEnergyData.MaxEnergyLevel = 50.0f;

    EnergyData& enemy = settings.GetEnergyData(ArmyType::Enemy);
    EnergyData& neutral = settings.GetEnergyData(ArmyType::Neutral);
    EXPECT_EQ(&enemy, &settings.DefaultEnergyData);
    EXPECT_EQ(&enemy, &neutral);

    // The enemy and neutral references name one object, so 30 written through the first is read
    // through the second, while the player's own entry stays at 0.
    enemy.CurrentEnergy = 30.0f;
    EXPECT_EQ(neutral.CurrentEnergy, 30.0f);
    EXPECT_EQ(settings.GetEnergyData(ArmyType::Player).CurrentEnergy, 0.0f);
}
