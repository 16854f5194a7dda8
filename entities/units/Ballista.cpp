/*
 * Keeps the breakable pieces in step with the unit's life: registering with an army controller
 * resets them, and death breaks them. In both cases the base class acts first, and an unset
 * reference skips the step.
 */
#include "entities/units/Ballista.h"

#include "entities/units/ObjectDestruction.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(Ballista, GroundUnit, _objectDestruction)

void Ballista::RegisterArmyController(ArmyController* controller) {
    GroundUnit::RegisterArmyController(controller);
    if (ObjectDestruction* destruction = _objectDestruction.Get()) destruction->ResetObject();
}

void Ballista::Die() {
    GroundUnit::Die();
    if (ObjectDestruction* destruction = _objectDestruction.Get()) destruction->Destroy();
}

}  // namespace Vantu::Entities
