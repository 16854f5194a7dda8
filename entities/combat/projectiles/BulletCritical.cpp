/*
 * Launches like the base shot, then shows a cloud over the target; launches at a point use the
 * inherited overload without one.
 */
#include "entities/combat/projectiles/BulletCritical.h"

#include "core/app/BattleUI.h"

#include <utility>

namespace Vantu::Entities {

void BulletCritical::FlyToTarget(MortalEntity* owner, std::shared_ptr<AttackCommand> attackCommand,
                                 MortalEntity* target) {
    Projectile::FlyToTarget(owner, std::move(attackCommand), target);
    if (target != nullptr) BattleUI::SpawnOneShotCloud(target);
}

}  // namespace Vantu::Entities
