/*
 * Marks the aimed point in the side's colour until the fireball's destination attack arrives
 * there.
 */
#include "entities/combat/spells/MarkedFireball.h"

#include "core/events/GameEvents.h"

namespace Vantu::Entities {

void MarkedFireball::UpdateAim(Vector3 position) {
    ArmyType side = ArmyType::Neutral;
    TryGetArmyType(side);
    _targetParticles.Show(side, position);
}

void MarkedFireball::ApplyDestinationAttackHit(AttackCommand& attackCommand, Vector3 center) {
    ArmyType side = ArmyType::Neutral;
    // Asked for while the spell still belongs to its army; the base step below ends that.
    TryGetArmyType(side);
    ClearTargetParticles();
    SpellEntity::ApplyDestinationAttackHit(attackCommand, center);
    Raise(GameEvents::OnFireBallSpellDestinated, side);
}

}  // namespace Vantu::Entities
