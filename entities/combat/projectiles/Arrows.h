#pragma once
#include "entities/combat/projectiles/Projectile.h"

namespace Vantu::Entities {

// The shots that may stay stuck in the unit they struck: half the hits on a
// unit that survives them leave a pooled arrow in it. They take their
// shooter's army look.

/// An archer's arrow.
class Arrow : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 10; }
    void HitTarget() override;
};

/// An arrow of the archer's multi-arrow volley.
class ArrowMultiarrow : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 10; }
    void HitTarget() override;
};

/// A ballista's bolt.
class BallistaBolt : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 3; }
    void HitTarget() override;
};

}  // namespace Vantu::Entities
