#pragma once
#include "entities/mortal/ObstacleBuilding.h"
#include "entities/units/MortalEntityStatsModifier.h"

#include <engine/serialization/FieldMacros.h>

#include <memory>
#include <vector>

namespace Vantu::Entities {

/// An obstacle whose trigger lends its stat modifiers to the units of its
/// own side while they stand in it (the units attach and detach them).
class TotemObstacle : public ObstacleBuilding {
public:
    /// Given to the units that enter; attached and removed by identity.
    std::vector<std::shared_ptr<MortalEntityStatsModifier>> StatsModifiers;

    VANTU_FIELDS(ObstacleBuilding, StatsModifiers)
};

}  // namespace Vantu::Entities
