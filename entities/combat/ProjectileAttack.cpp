/*
 * Fires a pooled projectile when an attack starts. A shot picks its template, takes a copy from
 * the pool by the template's concrete class, places it at the muzzle and hands it the host, the
 * command and a destination. The custom template is state kept between shots, which other
 * modificators set and clear.
 */
#include "entities/combat/ProjectileAttack.h"

#include "core/app/Services.h"
#include "core/services/pools/IPoolService.h"
#include "core/util/Debug.h"
#include "entities/combat/AttackCommand.h"
#include "entities/combat/ProjectilePosition.h"
#include "entities/combat/projectiles/Projectile.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

#include <typeindex>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ProjectileAttack, AttackModificator, ProjectileReference, _destinationType)

void ProjectileAttack::Init(MortalEntity* mortalEntity) {
    AttackModificator::Init(mortalEntity);
    // Cached here so that a shot needs no search; a repeated Init just searches again and stores
    // the result.
    _projectilePosition = GetComponentInChildren<ProjectilePosition>(true);
}

void ProjectileAttack::OnDisable() {
    AttackModificator::OnDisable();
    // A custom template left over from before the disable must not be fired once the object is
    // enabled again.
    SetDefaultProjectile();
}

void ProjectileAttack::StartAttackHit(AttackCommand& attackCommand, MortalEntity* enemy) {
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr || enemy == nullptr) return;
    // The custom template wins; when it is cleared or its object is gone, the ordinary one is
    // used.
    Projectile* projectileTemplate = _customReference.Get();
    if (projectileTemplate == nullptr) projectileTemplate = ProjectileReference.Get();
    if (projectileTemplate == nullptr) {
        Debug::LogError("ProjectileAttack of " + host->name() + " has no projectile: the shot is not fired");
        return;
    }
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) return;
    const Vector3 start = StartPosition(host);
    // The copy is placed before it turns active, so its first frame is at the muzzle.
    auto* projectile = dynamic_cast<Projectile*>(pools->TakeElement(
        std::type_index(typeid(*projectileTemplate)),
        [start](Pool::Poolable* taken) { taken->transform()->SetPosition(start); }));
    // Reached when the pool gives nothing or something that is not a Projectile; the shot is then
    // dropped.
    if (projectile == nullptr) return;
    if (_destinationType == DestinationType::LockTarget) {
        // The projectile needs an owner of the command, because the flight goes on after this call
        // has returned.
        projectile->FlyToTarget(host, attackCommand.Share(), enemy);
    } else {
        // The point is worked out once, at launch, and the projectile is given that point instead
        // of the enemy.
        projectile->FlyToTarget(host, attackCommand.Share(), enemy->GetSnapPosition(host, true));
    }
}

// Passing null has the same effect as SetDefaultProjectile.
void ProjectileAttack::SetCustomProjectile(Projectile* projectile) { _customReference = projectile; }

void ProjectileAttack::SetDefaultProjectile() { _customReference = nullptr; }

Projectile* ProjectileAttack::CustomProjectile() const { return _customReference.Get(); }

Vector3 ProjectileAttack::StartPosition(MortalEntity* host) const {
    if (const ProjectilePosition* position = _projectilePosition.Get()) return position->Position();
    return host->VisualRoot()->position() + Vector3::up();
}

}  // namespace Vantu::Entities
