#pragma once
#include "entities/combat/projectiles/Projectile.h"

namespace Vantu::Entities {

/// An incendiary catapult ball: after its hit it leaves a pooled fire on
/// the ground where it landed, burning the enemies of its shooter's side
/// with a share of the shooter's attack power. Keeps its own look.
class CatapultballIncendiary : public Projectile {
public:
    /// The fire lies just above the ground.
    static constexpr float FIRE_HEIGHT = 0.1f;

    int GetPoolStartElementsCount() const override { return 3; }
    void HitTarget() override;

protected:
    void ApplySkin() override {}
};

}  // namespace Vantu::Entities
