#pragma once
#include "entities/combat/projectiles/Projectile.h"

#include <engine/core/Object.h>

#include <utility>
#include <vector>

class Collider;

namespace Vantu::Entities {

/// What the piercing bolts share: a launch, at an entity or a point, flies
/// straight past the aim to one unit beyond the shooter's attack range, and
/// every enemy the bolt's trigger meets on the way is struck once through
/// the shooter's main-target stage with the one command of the shot. The
/// end of the flight is a destination hit at the end point.
class PierceFlight {
public:
    /// The end point of a launch from `shooter` toward `aim` (the aim itself without a shooter).
    static Vector3 EndPoint(const MortalEntity* shooter, Vector3 aim);
    /// Forgets the entities struck by an earlier shot.
    void Reset() { _struck.clear(); }
    /// Strikes the entity of `other` when it is a living enemy of the shot's
    /// side not struck yet by this shot.
    void OnContact(Projectile& bolt, ::Collider* other);

private:
    /// Instance ids and pool uses of the entities struck.
    std::vector<std::pair<InstanceId, int>> _struck;
};

/// A ballista's piercing bolt. Takes its shooter's army look.
class BallistaPierceBolt : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 3; }
    using Projectile::FlyToTarget;
    void FlyToTarget(MortalEntity* owner, std::shared_ptr<AttackCommand> attackCommand, Vector3 targetPosition) override;

protected:
    void OnTriggerEnter(::Collider* other) override { _pierce.OnContact(*this, other); }

private:
    PierceFlight _pierce;
};

/// The double piercing bolt of an upgraded ballista.
class BallistaPierceBoltDouble : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 3; }
    using Projectile::FlyToTarget;
    void FlyToTarget(MortalEntity* owner, std::shared_ptr<AttackCommand> attackCommand, Vector3 targetPosition) override;

protected:
    void OnTriggerEnter(::Collider* other) override { _pierce.OnContact(*this, other); }

private:
    PierceFlight _pierce;
};

}  // namespace Vantu::Entities
