#pragma once
#include "entities/combat/projectiles/Projectile.h"

namespace Vantu::Entities {

// The shots that keep their own look and leave an impact effect where they
// land, after the hit itself.

/// A cannon's ball; a cannon-ball impact where it lands.
class Cannonball : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 3; }
    void HitTarget() override;

protected:
    void ApplySkin() override {}
};

/// A catapult's ball; a catapult-ball impact where it lands.
class Catapultball : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 3; }
    void HitTarget() override;

protected:
    void ApplySkin() override {}
};

/// One of the parts a cluster cannonball breaks into; a grenade blast where it lands.
class ClusterPart : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 3; }
    void HitTarget() override;

protected:
    void ApplySkin() override {}
};

/// A fireball shot; a fireball impact where it lands.
class FireBall : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 1; }
    void HitTarget() override;

protected:
    void ApplySkin() override {}
};

/// A thrown grenade; a grenade blast where it lands.
class Grenade : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 2; }
    void HitTarget() override;

protected:
    void ApplySkin() override {}
};

}  // namespace Vantu::Entities
