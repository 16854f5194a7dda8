/*
 * Gives five kinds of shot one shared arrival, differing only in the pooled effect.
 */
#include "entities/combat/projectiles/ImpactShots.h"

#include "entities/combat/projectiles/PooledPlacement.h"
#include "entities/effects/CombatParticles.h"

namespace Vantu::Entities {

namespace {

/// The base hit, then the effect where the shot was.
template <class Effect>
void HitThenImpact(Projectile& shot) {
    // Read before the hit, which returns the shot to its pool.
    const Vector3 at = shot.transform()->position();
    // The qualified name bypasses virtual dispatch; a plain call would re-enter the override
    // endlessly.
    shot.Projectile::HitTarget();
    TakePooledAt<Effect>(at);
}

}  // namespace

void Cannonball::HitTarget() { HitThenImpact<CannonBallParticle>(*this); }
void Catapultball::HitTarget() { HitThenImpact<CatapultBallParticle>(*this); }
void ClusterPart::HitTarget() { HitThenImpact<GrenadeParticle>(*this); }
void FireBall::HitTarget() { HitThenImpact<FireBallParticle>(*this); }
void Grenade::HitTarget() { HitThenImpact<GrenadeParticle>(*this); }

}  // namespace Vantu::Entities
