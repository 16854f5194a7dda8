/*
 * Casts a bubble projectile at an ally in place of a normal attack. The bolt replaces the default
 * projectile only around the one hit, so the cleric's later attacks use their usual one.
 */
#include "entities/skills/ClericBubbleSkill.h"

#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/projectiles/Projectile.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ClericBubbleSkill, ActiveEntitySkill, _attackDelay, _projectileAttack, _bubbleProjectile)

bool ClericBubbleSkill::CanUseSkill(MortalEntity* target) {
    return ActiveEntitySkill::CanUseSkill(target) && GetMortalEntity()->IsSameArmy(target);
}

void ClericBubbleSkill::UseSkill(AttackCommand& /*attackCommand*/, MortalEntity* /*target*/) {
    PlaySpecialAnimation();
    AfterDelay(_attackDelay, [this] { Fire(); });
}

void ClericBubbleSkill::Fire() {
    MortalEntity* host = GetMortalEntity();
    // The target is read again after the delay, so it can differ from the one the skill was used
    // on; with none left, the cast ends without a bolt.
    MortalEntity* target = host != nullptr ? host->GetTargetForAttack() : nullptr;
    if (target == nullptr) return;
    ProjectileAttack* projectileAttack = _projectileAttack.Get();
    if (projectileAttack != nullptr) projectileAttack->SetCustomProjectile(_bubbleProjectile.Get());
    // A damage factor of zero leaves the projectile to carry the effect.
    StartHit(target, 0.0f);
    if (projectileAttack != nullptr) projectileAttack->SetDefaultProjectile();
}

}  // namespace Vantu::Entities
