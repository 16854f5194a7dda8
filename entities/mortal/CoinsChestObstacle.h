#pragma once
#include "entities/mortal/ObstacleBuilding.h"

namespace Vantu::Entities {

class CoinsChestObstacle : public ObstacleBuilding {};

}  // namespace Vantu::Entities
