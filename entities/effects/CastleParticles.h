#pragma once
#include "entities/effects/ParticlePoolable.h"

namespace Vantu::Entities {

// The effects of the castle: its bricks and its parts burning and breaking.

/// Dust where a flying castle brick lands.
class CastleBrickEndParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The collapse of a castle.
class CastleDestroyParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// Bricks knocked loose from a castle.
class CastleLooseBricksParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 4; }
};

/// Fire on a damaged castle part.
class CastlePartFireParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

}  // namespace Vantu::Entities
