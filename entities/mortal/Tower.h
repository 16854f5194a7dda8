#pragma once
#include "entities/mortal/Building.h"

namespace Vantu::Entities {

/// A side's tower. It neither attacks nor searches for targets; attackers
/// stand around it on its ten surround points.
class Tower : public Building {
public:
    int GetSurroundCastPointsCount() const override { return 10; }

protected:
    void ResetAttackDelay() override {}
    void ResetTargets() override {}
};

}  // namespace Vantu::Entities
