#pragma once
#include "entities/combat/spells/SpellAimMarker.h"
#include "entities/combat/spells/SpellEntity.h"

namespace Vantu::Entities {

/// A fireball falling on the point: it hits everything within the spell's
/// attack radius there, scaled by the caster side's stats multiplier. Its
/// aim marker shows where it will land from the first aim to the impact.
class FireballSpell : public SpellEntity {
public:
    void ApplySpell(Vector3 position) override { CastOnItself(position); }
    void UpdateAim(Vector3 position) override;
    /// The base destination steps with the marker ended, then OnFireBallSpellDestinated.
    void ApplyDestinationAttackHit(AttackCommand& attackCommand, Vector3 center) override;
    /// Ends the aim marker, if any (a cast given up, the spell put away).
    void ClearTargetParticles() { _targetParticles.Clear(); }
    const SpellAimMarker& TargetParticles() const { return _targetParticles; }

protected:
    void OnReturnToPoolTargetParticles() { ClearTargetParticles(); }

    VANTU_PHASE_METHODS(FireballSpell, SpellEntity, OnReturnToPoolTargetParticles)

private:
    SpellAimMarker _targetParticles;
};

}  // namespace Vantu::Entities
