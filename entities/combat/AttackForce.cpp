/*
 * Turns a landed hit into a push: the direction from the hit's centre to the victim, scaled, plus
 * a lift, goes to the victim as a single interaction velocity.
 */
#include "entities/combat/AttackForce.h"

#include "entities/units/Character.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(AttackForce, AttackModificator, ForcePowerForward, ForcePowerUp)

void AttackForce::ApplyAttackHit(AttackCommand& /*attackCommand*/, MortalEntity* enemy, Vector3 center) {
    auto* character = dynamic_cast<Character*>(enemy);
    // Other kinds of entity are not pushed; a null enemy fails the cast as well and is ignored.
    if (character == nullptr) return;
    // A victim standing on the centre is only lifted.
    const Vector3 direction = (character->Position() - center).normalized();
    character->ApplyInteractionVelocity(direction * ForcePowerForward + Vector3::up() * ForcePowerUp);
}

}  // namespace Vantu::Entities
