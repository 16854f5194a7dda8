#pragma once
#include "entities/EntityTypes.h"

namespace Vantu::Managers {

/// The sides' draw energy, as far as the battle entities ask.
class DrawEnergyManager {
public:
    /// The side's reward multiplier from the game config's energy data
    /// (a kill pays the victim's energy cost times this to the killer's
    /// side); 0 without a game config.
    static float GetEnergyRewardMultiplier(ArmyType armyType);
};

}  // namespace Vantu::Managers
