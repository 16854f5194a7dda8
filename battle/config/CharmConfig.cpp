#include "battle/config/CharmConfig.h"

const CharmConfig::PowerupsParametersByLevelType& CharmConfig::BasePowerupParameters::GetParameters(
    Vantu::LevelType currentLevelType) const {
    for (const PowerupsParametersByLevelType* set : GetCustomParameters()) {
        if (set->LevelType == currentLevelType) return *set;
    }
    return GetDefaultParameters();
}
