#pragma once
#include "entities/combat/AttackModificator.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

/// Damage over time: every character its host's attacks hit takes Damage
/// (through the host's damage modifiers) every Delay seconds, Cycles times.
/// Each hit starts a routine of its own on this modificator, so the ticks
/// end with the host's object; they also end when the victim dies or leaves
/// the use in which it was hit.
class AttackPeriodicDamage : public AttackModificator {
public:
    int Cycles = 3;
    float Delay = 0.5f;
    float Damage = 10.0f;

    void ApplyAttackHit(AttackCommand& attackCommand, MortalEntity* enemy, Vector3 center) override;

    VANTU_DECLARE_FIELDS()

protected:
    /// One tick on `entity`.
    virtual void HitEnemy(MortalEntity* entity, AttackCommand& attackCommand);

private:
    Routine PeriodicDamage(Ref<MortalEntity> entity, int entityUse);
};

}  // namespace Vantu::Entities
