#pragma once
#include "core/types/EntityTypes.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

/// The sides' draw energy, as far as the battle entities and the hand's
/// cards ask.
class DrawEnergyManager {
public:
    /// The side's reward multiplier from the game config's energy data
    /// (a kill pays the victim's energy cost times this to the killer's
    /// side); 0 without a game config.
    static float GetEnergyRewardMultiplier(ArmyType armyType);

    /// The side's current energy plus its overflow energy; 0 for a side
    /// that has none yet.
    static float GetCurrentEnergy(ArmyType armyType);
    /// Stores a side's current and overflow energy. The battle's energy flow
    /// (gains, spending, modifiers) will own these values; until then the
    /// battle and tests set them here.
    static void SetCurrentEnergy(ArmyType armyType, float currentEnergy, float overflowEnergy);

    /// Adds `count` to the side's energy, which stays within 0 and the side's
    /// maximum (the game config's energy data; no maximum without a config).
    /// With `allowOverflow` the part past the maximum is kept as overflow
    /// energy, else it is lost. Raises OnEnergyAdded with the side and count.
    /// The side's energy modifiers are not applied: the battle's energy flow
    /// brings them.
    // STAND-IN: draw energy
    static void AddEnergy(ArmyType armyType, float count, bool allowOverflow);
    /// The side and the amount of every AddEnergy.
    static StaticSlot<Delegate<ArmyType, float>> OnEnergyAdded;

    // STAND-IN: draw energy (the rest of the energy flow's interface, neutral until it is built)
    /// Spends `count`, from the overflow first; the balance never goes below 0.
    static void RemoveEnergy(ArmyType armyType, float count);
    /// The side's maximum energy (its configured maximum times its factor).
    static float GetMaxEnergy(ArmyType armyType);
    /// The side and the amount of every RemoveEnergy.
    static StaticSlot<Delegate<ArmyType, float>> OnEnergyRemoved;
};

}  // namespace Vantu::Managers
