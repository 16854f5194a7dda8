#pragma once
#include "entities/effects/ParticlePoolable.h"

namespace Vantu::Entities {

/// The burst under a unit the player's side has just put on the field.
class SpawnParticlePlayer : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 10; }
};

/// The same for a unit of any other side.
class SpawnParticleEnemy : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 10; }
};

}  // namespace Vantu::Entities
