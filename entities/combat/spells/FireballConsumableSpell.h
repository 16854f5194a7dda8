#pragma once
#include "entities/combat/spells/SpellAimMarker.h"
#include "entities/combat/spells/SpellEntity.h"

namespace Vantu::Entities {

/// The bought fireball: cast like the fireball, with its aim marker, but it
/// deals its own current attack power rather than the side-scaled one.
class FireballConsumableSpell : public SpellEntity {
public:
    void ApplySpell(Vector3 position) override { CastOnItself(position); }
    void UpdateAim(Vector3 position) override;
    /// The base destination steps with the marker ended, then OnFireBallSpellDestinated.
    void ApplyDestinationAttackHit(AttackCommand& attackCommand, Vector3 center) override;
    void ClearTargetParticles() { _targetParticles.Clear(); }
    const SpellAimMarker& TargetParticles() const { return _targetParticles; }

protected:
    void OnReturnToPoolTargetParticles() { ClearTargetParticles(); }

    VANTU_PHASE_METHODS(FireballConsumableSpell, SpellEntity, OnReturnToPoolTargetParticles)

private:
    SpellAimMarker _targetParticles;
};

}  // namespace Vantu::Entities
