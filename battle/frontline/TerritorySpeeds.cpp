/*
 * Builds the rates for one territory step from the config, falling back to the struct's defaults
 * without one.
 */
#include "battle/frontline/TerritorySpeeds.h"

#include "battle/config/FrontLineConfig.h"
#include "core/config/Configs.h"

#include <algorithm>

namespace Vantu::Frontline {

TerritorySpeeds TerritorySpeeds::Read() {
    TerritorySpeeds speeds;
    const ::FrontLineConfig* config = Configs::Get<::FrontLineConfig>();
    if (config == nullptr) return speeds;
    speeds.UnitsWeightSpeed = std::max(config->UnitsWeightSpeed, MIN_UNITS_WEIGHT_SPEED);
    speeds.AreaWeightSpeed = std::max(config->AreaWeightSpeed, MIN_AREA_WEIGHT_SPEED);
    // A configured 0.05 is raised to 0.1, so full warmth fades within ten seconds unless renewed.
    speeds.ColdSpeed = std::max(config->ColdSpeed, MIN_COLD_SPEED);
    return speeds;
}

}  // namespace Vantu::Frontline
