#pragma once
#include <vector>

#include "core/config/remote/EnergySettings.h"
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"

namespace Vantu::Configs {

/// The draw energy of one side: its limits and regeneration from the asset,
/// and the energy it holds during a battle, which the draw-energy manager
/// writes into this very object (not stored in the asset).
struct EnergyData {
    float CurrentEnergy = 0.0f;
    float OverflowEnergy = 0.0f;

    Vantu::ArmyType ArmyType = Vantu::ArmyType::Neutral;
    float MaxEnergyLevel = 0.0f;
    float StartEnergyLevel = 0.0f;
    float EnergyRegenSpeed = 0.0f;
    float RewardEnergyMultiplier = 0.0f;

    VANTU_RECORD(ArmyType, MaxEnergyLevel, StartEnergyLevel, EnergyRegenSpeed, RewardEnergyMultiplier)
};

/// The draw energy of every side, with a default for sides without their
/// own entry, and the config-side default of the remote energy split.
struct DrawEnergySettings {
    std::vector<EnergyData> EnergyDatas;
    EnergyData DefaultEnergyData;
    Remote::EnergySettings EnergyInfo;

    /// The first entry for `armyType`, else `DefaultEnergyData`: sides without
    /// an entry share that one object and so its run-time energy.
    EnergyData& GetEnergyData(ArmyType armyType);

    VANTU_RECORD(EnergyDatas, DefaultEnergyData, EnergyInfo)
};

}  // namespace Vantu::Configs
