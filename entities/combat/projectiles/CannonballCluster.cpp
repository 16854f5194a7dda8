#include "entities/combat/projectiles/CannonballCluster.h"

#include "entities/combat/AttackCommand.h"
#include "entities/combat/projectiles/ImpactShots.h"
#include "entities/combat/projectiles/PooledPlacement.h"
#include "entities/effects/CombatParticles.h"

#include <engine/math/Random.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(CannonballCluster, Projectile, _clusterRadius, _clusterDamageFactor)

void CannonballCluster::HitTarget() {
    const Vector3 at = transform()->position();
    std::shared_ptr<AttackCommand> command = SharedCommand();
    Projectile::HitTarget();
    TakePooledAt<CannonBallParticle>(at);
    if (command == nullptr) return;
    command->SetDamageFactor(_clusterDamageFactor);
    // A shooter that has left its use is never handed to the parts: they
    // would take its next use for the one that fired.
    MortalEntity* owner = IsOwnerInSameUse() ? Owner() : nullptr;
    for (int part = 0; part < CLUSTER_PARTS_COUNT; ++part) {
        const Vector3 u = Random::insideUnitSphere();
        const Vector3 point(at.x + u.x * _clusterRadius, 0.0f, at.z + u.z * _clusterRadius);
        if (auto* shot = TakePooledAt<ClusterPart>(at)) shot->FlyToTarget(owner, command, point);
    }
}

}  // namespace Vantu::Entities
