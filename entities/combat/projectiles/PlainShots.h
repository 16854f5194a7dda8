#pragma once
#include "entities/combat/projectiles/Projectile.h"

namespace Vantu::Entities {

// The shots that add nothing to the flight and the hit: each is a class of
// its own so that it has a pool of its own, and keeps its own look.

/// A gun's bullet.
class Bullet : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 10; }

protected:
    void ApplySkin() override {}
};

/// A cleric's bolt.
class ClericBolt : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 1; }

protected:
    void ApplySkin() override {}
};

/// The shard an ice-rain spell drops.
class SpellIceRain : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 1; }

protected:
    void ApplySkin() override {}
};

/// A sting shot.
class Sting : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 1; }

protected:
    void ApplySkin() override {}
};

}  // namespace Vantu::Entities
