/*
 * Adds to the base projectile the looks and effects of shots that land on a spell's point. The
 * hits run the base hit first and then place a pooled particle at the target position. The
 * fireball also puts off its return to the pool, with a use counter guarding the delay, while the
 * meteor moves a borrowed trail along until it lands.
 */
#include "entities/combat/projectiles/SpellPointProjectiles.h"

#include "entities/combat/projectiles/PooledPlacement.h"
#include "entities/effects/CombatParticles.h"

#include "core/services/tweens/TweenExtensions.h"

#include <engine/render/Renderer.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(FireBallSpellProjectile, Projectile, _meteorMeshes)

// --- FireBallSpellProjectile --------------------------------------------------

void FireBallSpellProjectile::ApplySkin() {
    Projectile::ApplySkin();
    ShowMeteorMeshes(true);
}

void FireBallSpellProjectile::OnTakeFromPool() {
    Projectile::OnTakeFromPool();
    // A delay started in use 3 remembers 3. If this copy is taken again before the delay ends, the
    // counter is 4 and the old callback does nothing.
    ++_uses;
}

void FireBallSpellProjectile::HitTarget() {
    Projectile::HitTarget();
    TakePooledAt<SpellFireBallParticle>(TargetPosition());
}

void FireBallSpellProjectile::Dispose() {
    ShowMeteorMeshes(false);
    TweenPtr delay = TweenExtensions::TweenDelay(this, RETURN_DELAY);
    // With no tween to wait for, the shot is disposed of at once, as nothing else would finish the
    // return.
    if (delay == nullptr) {
        Projectile::Dispose();
        return;
    }
    delay->OnComplete([this, use = _uses] {
        if (use == _uses) Projectile::Dispose();
    });
}

void FireBallSpellProjectile::ShowMeteorMeshes(bool shown) {
    for (const Ref<MeshRenderer>& mesh : _meteorMeshes) {
        if (MeshRenderer* renderer = mesh.Get()) renderer->SetEnabled(shown);
    }
}

// --- MeteorProjectile -----------------------------------------------------------

void MeteorProjectile::ApplySkin() {
    _trailParticle = TakePooledAt<SpellFireballTrailParticle>(transform()->position());
}

void MeteorProjectile::FlyPositionUpdated(Vector3 position) {
    if (SpellFireballTrailParticle* trail = _trailParticle.Get()) trail->transform()->SetPosition(position);
}

void MeteorProjectile::HitTarget() {
    Projectile::HitTarget();
    TakePooledAt<SpellFireBallParticle>(TargetPosition());
    // The trail fades out where the meteor landed instead of idling there.
    if (SpellFireballTrailParticle* trail = _trailParticle.Get()) trail->SetLifeTime(0.0f);
    // Forgotten here so that this meteor no longer moves a trail it has already ended.
    _trailParticle = nullptr;
}

// --- SpellEnergyBottle ----------------------------------------------------------

void SpellEnergyBottle::HitTarget() {
    Projectile::HitTarget();
    TakePooledAt<SpellEnergyBottleParticle>(TargetPosition());
}

}  // namespace Vantu::Entities
