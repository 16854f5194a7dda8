#pragma once
#include "entities/mortal/Building.h"

namespace Vantu::Entities {

/// A building that only stands in the way: it neither attacks nor searches.
class ObstacleBuilding : public Building {
protected:
    void ResetAttackDelay() override {}
    void ResetTargets() override {}
};

}  // namespace Vantu::Entities
