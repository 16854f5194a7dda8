/*
 * Fires a volley at several near targets after a delay. The projectile component is switched to
 * the multi-arrow for the length of the volley and then back, while each shot takes the host's
 * normal attack start.
 */
#include "entities/skills/ArcherMultiarrowSkill.h"

#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/projectiles/Projectile.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <vector>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ArcherMultiarrowSkill, ActiveEntitySkill, _targetsCount, _attackDelay, _damageFactor,
                    _projectileAttack, _multiarrowProjectile)

void ArcherMultiarrowSkill::UseSkill(AttackCommand& /*attackCommand*/, MortalEntity* /*target*/) {
    PlaySpecialAnimation();
    AfterDelay(_attackDelay, [this] { Fire(); });
}

void ArcherMultiarrowSkill::Fire() {
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr) return;
    ProjectileAttack* projectileAttack = _projectileAttack.Get();
    // Without a projectile component the hits still go out, just with no change of projectile.
    if (projectileAttack != nullptr) projectileAttack->SetCustomProjectile(_multiarrowProjectile.Get());
    // The targets as they stand now: a shot must not change whom the next one aims at.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(_targetsCount, 0)), host->NearTargets().size());
    // The count is the smaller of the setting and the near targets: 3 wanted with 2 near gives 2,
    // and a negative setting counts as 0.
    std::vector<Ref<MortalEntity>> targets;
    for (std::size_t i = 0; i < count; ++i) targets.emplace_back(host->ExistingNearTarget(i));
    // Held as references, so a target destroyed by an earlier shot reads as null and StartHit
    // skips it.
    for (const Ref<MortalEntity>& entry : targets) StartHit(entry.Get(), _damageFactor);
    if (projectileAttack != nullptr) projectileAttack->SetDefaultProjectile();
}

}  // namespace Vantu::Entities
