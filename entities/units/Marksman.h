#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

/// Shoots over front-line cells that only block walking.
class Marksman : public GroundUnit {
public:
    bool IsBlockActionsAllowed(FrontLineGridPoint::BlockActions blockAction) override {
        return blockAction == FrontLineGridPoint::BlockActions::Walk;
    }
};

}  // namespace Vantu::Entities
