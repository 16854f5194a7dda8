/*
 * Rolls for a critical at the start of an attack. Success changes two things: the damage factor in
 * the attack's command and the template that the linked ProjectileAttack fires. That template
 * outlasts the attack, so the next start clears it before anything else is decided.
 */
#include "entities/combat/CriticalChance.h"

#include "core/util/Debug.h"
#include "entities/combat/AttackCommand.h"
#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/projectiles/Projectile.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/math/Random.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(CriticalChance, AttackModificator, _criticalFactor, _chance, _exceptionTypes, _projectileAttack,
                    _criticalProjectile)

void CriticalChance::Awake() {
    AttackModificator::Awake();
    if (_projectileAttack.Get() == nullptr)
        Debug::LogError("CriticalChance of " + name() + " has no _projectileAttack: its critical shots fly plain");
}

void CriticalChance::StartAttackHit(AttackCommand& attackCommand, MortalEntity* enemy) {
    ProjectileAttack* projectileAttack = _projectileAttack.Get();
    // A critical shot is for one attack only.
    if (projectileAttack != nullptr) projectileAttack->SetDefaultProjectile();
    // These exits come after the reset, so an excepted target or a failed roll cannot inherit the
    // previous critical projectile.
    if (enemy == nullptr || IsTypeListed(enemy, _exceptionTypes)) return;
    // With a chance of 0.1, a draw of 0.05 is critical and a draw of 0.1 is not.
    if (Random::value() >= _chance) return;
    attackCommand.SetDamageFactor(_criticalFactor);
    // A null critical projectile leaves the ordinary template in use, and the shot still carries
    // the critical factor.
    if (projectileAttack != nullptr) projectileAttack->SetCustomProjectile(_criticalProjectile.Get());
}

}  // namespace Vantu::Entities
