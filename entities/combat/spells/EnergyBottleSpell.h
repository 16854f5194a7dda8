#pragma once
#include "entities/combat/spells/SpellEntity.h"

#include "core/services/tweens/Tween.h"

#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

/// A bottle of draw energy thrown at a point: when it lands the caster's
/// side gains the spell's current attack power as energy, past its maximum
/// if need be (the excess is kept as overflow). It damages nothing and
/// raises no spell-destinated event; it leaves its side and returns to its
/// pool `_returnDelay` seconds after landing, while its splash plays.
class EnergyBottleSpell : public SpellEntity {
public:
    void ApplySpell(Vector3 position) override { CastOnItself(position); }
    /// Replaces the base steps: the energy, then the delayed return.
    void ApplyDestinationAttackHit(AttackCommand& attackCommand, Vector3 center) override;

    VANTU_DECLARE_FIELDS()

protected:
    void OnReturnToPoolReturnDelay();

    VANTU_PHASE_METHODS(EnergyBottleSpell, SpellEntity, OnReturnToPoolReturnDelay)

private:
    float _returnDelay = 1.0f;
    TweenPtr _returnTween;
};

}  // namespace Vantu::Entities
