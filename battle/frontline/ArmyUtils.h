#pragma once
#include "core/types/EntityTypes.h"

#include <engine/math/Vector3.h>

namespace Vantu::Frontline {

/// Small army look-ups of the battle.
class ArmyUtils {
public:
    /// The character of the army with the most other existing characters
    /// within `searchRadius` (ties keep the earlier one): its position in
    /// `clusterCenter` (zero when none); true when that count is at least `minUnits`.
    static bool TryFindUnitsCluster(ArmyType armyType, float searchRadius, int minUnits, Vector3& clusterCenter);
};

}  // namespace Vantu::Frontline
