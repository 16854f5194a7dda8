/*
 * Checks the ratio table between unit types, the power averaged from it, and the class lookup,
 * each with its answer for a missing entry.
 */
#include "battle/bots/BotUnitsSettings.h"
#include "battle/bots/UnitsRatioSettings.h"

#include <gtest/gtest.h>

using namespace Vantu;
using T = MortalEntityType;

namespace {

void FillTable(UnitsRatioSettings& settings) {
    settings.UnitRatioInfos = {
        {T::Knight, T::Archer, 2.0f},
        {T::Wasp, T::Knight, 4.0f},
        // Paired with a type number beyond the member count: never part of a power.
        {T::Knight, T::Building, 100.0f},
    };
}

}  // namespace

TEST(UnitsRatioSettings, ARatioReadsEitherWayAndIsOneWithoutAnEntry) {
    UnitsRatioSettings settings;
    FillTable(settings);
    EXPECT_FLOAT_EQ(settings.GetRatio(T::Knight, T::Archer), 2.0f);
    // The reversed pair gives the reciprocal: 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(settings.GetRatio(T::Archer, T::Knight), 0.5f);
    EXPECT_FLOAT_EQ(settings.GetRatio(T::Archer, T::Wasp), 1.0f);
}

TEST(UnitsRatioSettings, PowerIsTheMeanRatioOverPairedTypeNumbersAndIsKept) {
    UnitsRatioSettings settings;
    FillTable(settings);
    // Knight: 2 against Archer, 1/4 against Wasp; Building (101) lies past the walk.
    EXPECT_FLOAT_EQ(settings.GetUnitPower(T::Knight), (2.0f + 0.25f) / 2.0f);
    // A unit without pairs has a power of 0, although its ratio to others would read as 1.
    EXPECT_FLOAT_EQ(settings.GetUnitPower(T::Bread), 0.0f);

    settings.UnitRatioInfos.clear();
    // The power was kept by the first call, so clearing the table afterwards does not change it:
    // 2.25 / 2 = 1.125.
    EXPECT_FLOAT_EQ(settings.GetUnitPower(T::Knight), 1.125f);
}

TEST(BotUnitsSettings, ATypeWithoutAnEntryIsMelee) {
    BotUnitsSettings settings;
    settings.BotUnitInfos = {{T::Archer, BotUnitsSettings::BotUnitClass::Range, 3.0f}};
    EXPECT_EQ(settings.GetBotUnitClass(T::Archer), BotUnitsSettings::BotUnitClass::Range);
    EXPECT_EQ(settings.GetBotUnitClass(T::Knight), BotUnitsSettings::BotUnitClass::Melee);
}
