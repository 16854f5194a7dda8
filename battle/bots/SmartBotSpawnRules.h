#pragma once
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::SmartBot {

/// When the bot may play the `Bread` unit.
struct BreadSpawnRule {
    int MaxOnLevelCount = 1;
    int MinEnergyForSpawn = 100;

    VANTU_RECORD(MaxOnLevelCount, MinEnergyForSpawn)
};

/// When the bot may play the `Cleric` unit.
struct ClericSpawnRule {
    int MaxOnLevelCount = 2;
    int MinPlayerUnitsCount = 5;
    int MaxPlayerEnergyByUnitUsed = 10;
    int MinEnergyForSpawnIfClericMoreThenOne = 80;

    VANTU_RECORD(MaxOnLevelCount, MinPlayerUnitsCount, MaxPlayerEnergyByUnitUsed,
                 MinEnergyForSpawnIfClericMoreThenOne)
};

}  // namespace Vantu::SmartBot
