#pragma once
#include "entities/neutral/NeutralEnergy.h"
#include "entities/units/GroundUnit.h"

namespace Vantu::Entities {

/// A walking bread: it never goes for a neutral energy pickup.
class Bread : public GroundUnit {
public:
    bool ProcceedFoundedTarget(MortalEntity* target) override {
        return dynamic_cast<NeutralEnergy*>(target) == nullptr && GroundUnit::ProcceedFoundedTarget(target);
    }
};

}  // namespace Vantu::Entities
