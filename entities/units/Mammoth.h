#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

/// A large walker that many attack at once: attackers stand around it on
/// five surround points. Its pool keeps fewer copies than the usual units.
class Mammoth : public GroundUnit {
public:
    int GetSurroundCastPointsCount() const override { return 5; }
    int GetPoolStartElementsCount() const override { return 10; }
};

}  // namespace Vantu::Entities
