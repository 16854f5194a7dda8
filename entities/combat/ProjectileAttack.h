#pragma once
#include "entities/combat/AttackModificator.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

class Projectile;
class ProjectilePosition;

/// Where a shot flies: at the enemy itself (it homes), or at the point the
/// enemy reserved for this shooter.
enum class DestinationType { LockTarget = 0, TargetPosition = 1 };

/// Replaces the direct hit of its host by a projectile: at the start of each
/// attack a copy of the projectile template (the custom one when set) is
/// taken from its pool at the host's projectile position and launched with
/// the attack's command; the target is struck when it arrives.
class ProjectileAttack : public AttackModificator {
public:
    /// The template of the host's ordinary shot (an asset reference to a
    /// template under "Poolable/").
    Ref<Projectile> ProjectileReference;

    void Init(MortalEntity* mortalEntity) override;
    void StartAttackHit(AttackCommand& attackCommand, MortalEntity* enemy) override;

    /// The next shots use `projectile` (a template) until cleared.
    void SetCustomProjectile(Projectile* projectile);
    void SetDefaultProjectile();
    Projectile* CustomProjectile() const;
    DestinationType GetDestinationType() const { return _destinationType; }

    VANTU_DECLARE_FIELDS()

protected:
    void OnDisable() override;

private:
    /// The projectile position, else one unit above the host's visual position.
    Vector3 StartPosition(MortalEntity* host) const;

    DestinationType _destinationType = DestinationType::LockTarget;
    Ref<ProjectilePosition> _projectilePosition;
    Ref<Projectile> _customReference;
};

}  // namespace Vantu::Entities
