/*
 * Keeps an aim marker on the chosen point and ends it at the impact.
 */
#include "entities/combat/spells/FireballConsumableSpell.h"

#include "core/events/GameEvents.h"

namespace Vantu::Entities {

void FireballConsumableSpell::UpdateAim(Vector3 position) {
    ArmyType side = ArmyType::Neutral;
    TryGetArmyType(side);
    _targetParticles.Show(side, position);
}

void FireballConsumableSpell::ApplyDestinationAttackHit(AttackCommand& attackCommand, Vector3 center) {
    // Read before the base step, which takes the spell out of its army, because the event below
    // still needs the side.
    ArmyType side = ArmyType::Neutral;
    TryGetArmyType(side);
    ClearTargetParticles();
    SpellEntity::ApplyDestinationAttackHit(attackCommand, center);
    Raise(GameEvents::OnFireBallSpellDestinated, side);
}

}  // namespace Vantu::Entities
