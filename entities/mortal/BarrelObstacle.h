#pragma once
#include "entities/mortal/ObstacleBuilding.h"

namespace Vantu::Entities {

/// A barrel in the way: it bursts into splinters when it breaks.
class BarrelObstacle : public ObstacleBuilding {
public:
    /// The splinters where it stood, then the obstacle's death.
    void Die() override;
};

}  // namespace Vantu::Entities
