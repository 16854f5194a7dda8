#pragma once
#include "entities/combat/AttackModificator.h"

#include <engine/loop/Routine.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

/// Stuns the first entity its host hits once its cooldown has run out, then
/// waits out the cooldown again: one stun per cooldown, whatever the number
/// of victims of one attack. The countdown runs from every enable.
class StunAttack : public AttackModificator {
public:
    float StunTime = 0.5f;

    void ApplyAttackHit(AttackCommand& attackCommand, MortalEntity* enemy, Vector3 center) override;
    bool CanStun() const { return _stunTimer <= 0.0f; }
    /// Seconds left of the cooldown (negative once it has run out).
    float StunTimer() const { return _stunTimer; }

    VANTU_DECLARE_FIELDS()

protected:
    void OnEnable() override;
    virtual void StunUnit(MortalEntity* mortalEntity);

private:
    Routine Countdown();

    float _culldown = 2.0f;
    float _stunTimer = 0.0f;
    RoutineHandle _countdown;
};

}  // namespace Vantu::Entities
