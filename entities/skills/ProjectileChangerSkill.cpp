/*
 * Hands a custom projectile to the host's ProjectileAttack when the passive effect is applied.
 */
#include "entities/skills/ProjectileChangerSkill.h"

#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/projectiles/Projectile.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ProjectileChangerSkill, PassiveEntitySkill, _projectileAttack, _customProjectile)

void ProjectileChangerSkill::ApplyPassiveEffect() {
    // An unset _customProjectile is still passed on, as null; an unset attack does nothing.
    if (ProjectileAttack* attack = _projectileAttack.Get()) attack->SetCustomProjectile(_customProjectile.Get());
}

}  // namespace Vantu::Entities
