#pragma once
#include "entities/combat/AttackModificator.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

namespace Vantu::Entities {

class Projectile;
class ProjectileAttack;

/// Makes some attacks critical: at the start of each attack, unless the main
/// target's kind is excepted, a draw below the chance sets the attack's
/// damage factor to the critical factor and has the host's projectile attack
/// fire the critical projectile. The shot carries the same command, so the
/// factor reaches its impact. It must come before the projectile attack
/// among the host's modificators for its shot to be fired in the same attack.
class CriticalChance : public AttackModificator {
public:
    void StartAttackHit(AttackCommand& attackCommand, MortalEntity* enemy) override;

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;

private:
    float _criticalFactor = 2.0f;
    float _chance = 0.1f;
    std::vector<MortalEntityType> _exceptionTypes;
    Ref<ProjectileAttack> _projectileAttack;
    Ref<Projectile> _criticalProjectile;
};

}  // namespace Vantu::Entities
