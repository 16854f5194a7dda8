#pragma once
#include "entities/effects/ParticlePoolable.h"

namespace Vantu::Entities {

// The effects of the battle powerups: on each unit created under a powerup,
// and on the towers of the side that has it.

/// A unit created under the speed powerup.
class SpeedX2PowerupParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 10; }
};

/// A tower of the side with the speed powerup.
class SpeedX2PowerupTowerParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

/// A unit created under the strength powerup.
class StrongX2PowerupParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 10; }
};

/// A tower of the side with the strength powerup.
class StrongX2PowerupTowerParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

/// A tower of the side with the double-energy powerup.
class DoubleEnergyPowerupTowerParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

/// A tower of the side with the meteor-shower powerup.
class MeteorShowerPowerupTowerParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

}  // namespace Vantu::Entities
