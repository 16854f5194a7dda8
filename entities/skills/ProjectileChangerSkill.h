#pragma once
#include "entities/skills/PassiveEntitySkill.h"

#include <engine/core/Ref.h>

namespace Vantu::Entities {

class Projectile;
class ProjectileAttack;

/// A shooter whose ordinary shots are another projectile while the skill is
/// available (until the shooter's projectile modificator is disabled).
class ProjectileChangerSkill : public PassiveEntitySkill {
public:
    void ApplyPassiveEffect() override;

    VANTU_DECLARE_FIELDS()

private:
    Ref<ProjectileAttack> _projectileAttack;
    Ref<Projectile> _customProjectile;
};

}  // namespace Vantu::Entities
