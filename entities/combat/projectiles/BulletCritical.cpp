#include "entities/combat/projectiles/BulletCritical.h"

#include <utility>

namespace Vantu::Entities {

namespace {

// STAND-IN: battle screens
// The cloud is the battle screen's to show over the entity; until that
// screen exists there is nothing to show it on.
void SpawnOneShotCloud(MortalEntity* /*target*/) {}

}  // namespace

void BulletCritical::FlyToTarget(MortalEntity* owner, std::shared_ptr<AttackCommand> attackCommand,
                                 MortalEntity* target) {
    Projectile::FlyToTarget(owner, std::move(attackCommand), target);
    if (target != nullptr) SpawnOneShotCloud(target);
}

}  // namespace Vantu::Entities
