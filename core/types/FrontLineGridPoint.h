#pragma once
#include "core/types/EntityTypes.h"

#include <engine/math/Vector3.h>

namespace Vantu {

/// One point of the front line's territory grid.
struct FrontLineGridPoint {
    /// What an obstacle's points forbid: walking only, or walking and attacking.
    enum class BlockActions : int {
        Walk = 0,
        WalkAndAttack = 1,
    };

    /// y is always 0.
    Vector3 Position;
    /// Strength of the owner, 0 to 1.
    float Weight = 0.0f;
    /// The owner; Neutral when nobody holds the point.
    ArmyType Type = ArmyType::Neutral;
    /// False inside an obstacle.
    bool Active = true;
    /// The obstacle's block action; Walk outside obstacles.
    BlockActions BlockAction = BlockActions::Walk;
    bool ConnectedToTower = false;
    bool IsTowerPoint = false;
    float Warm = 0.0f;
    float AreaWeight = 0.0f;
    ArmyType AreaType = ArmyType::Neutral;
};

}  // namespace Vantu
