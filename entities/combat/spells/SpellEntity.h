#pragma once
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

namespace Vantu::Entities {

class DestinationAttack;

/// A spell as a mortal entity of its own, cast by a side at a point: made by
/// the caster through the entity creation, registered with the caster's
/// side, aimed while the finger moves (UpdateAim) and cast once at release
/// (ApplySpell). Most spells attack themselves: their projectile falls from
/// the projectile position above them onto the point, and the destination
/// attack on the spell hits everything around it; the spell then reports
/// itself destinated, leaves its side and goes back to its pool.
///
/// A spell looks for no targets, has no looks of its own to set up and hits
/// without delay.
class SpellEntity : public MortalEntity {
public:
    float GetHitDelay() override { return 0.0f; }
    int GetPoolStartElementsCount() const override { return 4; }

    /// The base registration; the destination attack, when there is one,
    /// reaches as far as the side's attack radius for this spell.
    void RegisterArmyController(ArmyController* controller) override;
    /// The destination stage, OnSpellDestinated, then the spell leaves its
    /// side and returns.
    void ApplyDestinationAttackHit(AttackCommand& attackCommand, Vector3 center) override;

    /// Casts at `position`.
    virtual void ApplySpell(Vector3 position) = 0;
    /// The caster's aim while it moves (the spell is moved there too).
    virtual void UpdateAim(Vector3 /*position*/) {}
    /// Back to the pool, leaving the side first if it is still listed there,
    /// so a pooled spell is never counted with its side.
    virtual void Return();

    /// Null for a spell without one.
    DestinationAttack* GetDestinationAttack();

protected:
    void AwakeVisual() override {}
    void ResetVisual() override {}
    void UpdateTargets() override {}

    /// The cast of the spells that attack themselves: moved to the point, the
    /// spell's attack start on itself (launching its projectile at its own
    /// position), the attack completion, then the aim at the point.
    void CastOnItself(Vector3 position);
    /// Leaves the side's list when still on it (once only: removing an
    /// entity that is not listed would still count as the side emptying).
    void LeaveArmy();

private:
    Ref<DestinationAttack> _destinationAttack;
    bool _destinationAttackFound = false;
};

}  // namespace Vantu::Entities
