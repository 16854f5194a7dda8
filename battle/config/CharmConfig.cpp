/*
 * Picks a powerup's parameter set by level type; PowerupParameters casts the result to its own
 * class.
 */
#include "battle/config/CharmConfig.h"

#include "core/managers/LevelsManager.h"

const CharmConfig::PowerupsParametersByLevelType& CharmConfig::BasePowerupParameters::GetParameters(
    Vantu::LevelType currentLevelType) const {
    // The vector is temporary, but its pointers lead to the powerup's own sets, so the returned
    // reference outlives it.
    for (const PowerupsParametersByLevelType* set : GetCustomParameters()) {
        if (set->LevelType == currentLevelType) return *set;
    }
    return GetDefaultParameters();
}

const CharmConfig::PowerupsParametersByLevelType& CharmConfig::BasePowerupParameters::GetParameters() const {
    return GetParameters(Vantu::Managers::LevelsManager::GetCurrentLevelInfo());
}
