#pragma once
#include "entities/effects/ParticlePoolable.h"

namespace Vantu::Entities {

// The flash an entity appears in, one class per side so that each side's
// colour has a pool of its own.

/// The player's entity spawning, where it appears.
class SpawnParticlePlayer : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 10; }
};

/// An enemy entity spawning, where it appears.
class SpawnParticleEnemy : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 10; }
};

}  // namespace Vantu::Entities
