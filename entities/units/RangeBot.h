#pragma once
#include "entities/units/GroundUnit.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class GameObject;

namespace Vantu::Entities {

/// The bots' ranged unit: it shoots over front-line cells that only block
/// walking, with a muzzle flash after each completed attack.
class RangeBot : public GroundUnit {
public:
    bool IsBlockActionsAllowed(FrontLineGridPoint::BlockActions blockAction) override {
        return blockAction == FrontLineGridPoint::BlockActions::Walk;
    }

    VANTU_DECLARE_FIELDS()

protected:
    void OnAttackCompleted() override;

private:
    // An effect object: its particle systems play from the top at each completed attack.
    Ref<GameObject> _attackParticle;
};

}  // namespace Vantu::Entities
