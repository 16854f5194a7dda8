#pragma once
#include "entities/skills/ActiveEntitySkill.h"

#include <engine/core/Ref.h>

namespace Vantu::Entities {

class Projectile;
class ProjectileAttack;

/// A cleric's shield for an ally: after the special cast, a bubble bolt of
/// no damage at the cleric's current target, which shields it on arrival.
class ClericBubbleSkill : public ActiveEntitySkill {
public:
    /// Only on a target of the host's own side.
    bool CanUseSkill(MortalEntity* target) override;
    void UseSkill(AttackCommand& attackCommand, MortalEntity* target) override;

    VANTU_DECLARE_FIELDS()

private:
    void Fire();

    float _attackDelay = 0.5f;
    Ref<ProjectileAttack> _projectileAttack;
    Ref<Projectile> _bubbleProjectile;
};

}  // namespace Vantu::Entities
