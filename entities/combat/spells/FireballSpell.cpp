/*
 * Shows the aim marker while aiming and swaps it for the impact at the hit.
 */
#include "entities/combat/spells/FireballSpell.h"

#include "core/events/GameEvents.h"

namespace Vantu::Entities {

void FireballSpell::UpdateAim(Vector3 position) {
    ArmyType side = ArmyType::Neutral;
    TryGetArmyType(side);
    _targetParticles.Show(side, position);
}

void FireballSpell::ApplyDestinationAttackHit(AttackCommand& attackCommand, Vector3 center) {
    ArmyType side = ArmyType::Neutral;
    TryGetArmyType(side);
    // The marker goes before the base step, which ends by returning the spell to its pool.
    ClearTargetParticles();
    SpellEntity::ApplyDestinationAttackHit(attackCommand, center);
    Raise(GameEvents::OnFireBallSpellDestinated, side);
}

}  // namespace Vantu::Entities
