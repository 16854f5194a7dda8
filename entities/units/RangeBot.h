#pragma once
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

/// The bots' ranged unit: it shoots over front-line cells that only block walking.
class RangeBot : public GroundUnit {
public:
    bool IsBlockActionsAllowed(FrontLineGridPoint::BlockActions blockAction) override {
        return blockAction == FrontLineGridPoint::BlockActions::Walk;
    }
};

}  // namespace Vantu::Entities
