#include "entities/combat/projectiles/CatapultballIncendiary.h"

#include "entities/combat/projectiles/PooledPlacement.h"
#include "entities/effects/CatapultBallIncendiaryParticle.h"

namespace Vantu::Entities {

void CatapultballIncendiary::HitTarget() {
    const Vector3 at = transform()->position();
    // A shooter that has left its use lends the fire neither its power nor its side.
    MortalEntity* shooter = IsOwnerInSameUse() ? Owner() : nullptr;
    Projectile::HitTarget();
    auto* fire = TakePooledAt<CatapultBallIncendiaryParticle>(at);
    if (fire == nullptr) return;
    fire->transform()->SetPosition(Vector3(at.x, FIRE_HEIGHT, at.z));
    fire->Init(shooter);
}

}  // namespace Vantu::Entities
