/*
 * Replaces the base arrival: shields the target if it still resolves, then returns the bolt to its
 * pool regardless.
 */
#include "entities/combat/projectiles/ClericBubbleBolt.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ClericBubbleBolt, Projectile, _bubbleDuration)

void ClericBubbleBolt::HitTarget() {
    if (MortalEntity* target = Target()) target->ApplyBubbleShield(_bubbleDuration);
    Dispose();
}

}  // namespace Vantu::Entities
