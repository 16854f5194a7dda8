#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

/// A heavy runner: knock-back moves it half as much as other units.
class Wolf : public GroundUnit {
public:
    float GetInterationVelocityMultiplier() override { return 0.5f; }
};

}  // namespace Vantu::Entities
