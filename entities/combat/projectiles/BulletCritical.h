#pragma once
#include "entities/combat/projectiles/Projectile.h"

namespace Vantu::Entities {

/// The bullet of a critical shot: a launch at an entity also shows a
/// one-shot cloud over that entity. Keeps its own look.
class BulletCritical : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 10; }
    using Projectile::FlyToTarget;
    void FlyToTarget(MortalEntity* owner, std::shared_ptr<AttackCommand> attackCommand, MortalEntity* target) override;

protected:
    void ApplySkin() override {}
};

}  // namespace Vantu::Entities
