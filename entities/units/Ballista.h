#pragma once
#include "entities/units/GroundUnit.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

class ObjectDestruction;

/// A walking siege bow: it shoots over front-line cells that only block
/// walking, and breaks apart when it dies (when its template has the pieces).
class Ballista : public GroundUnit {
public:
    void RegisterArmyController(ArmyController* controller) override;
    void Die() override;
    bool IsBlockActionsAllowed(FrontLineGridPoint::BlockActions blockAction) override {
        return blockAction == FrontLineGridPoint::BlockActions::Walk;
    }

    VANTU_DECLARE_FIELDS()

private:
    Ref<ObjectDestruction> _objectDestruction;
};

}  // namespace Vantu::Entities
