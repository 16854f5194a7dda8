#pragma once
#include "entities/effects/ParticlePoolable.h"

namespace Vantu::Entities {

// The effects an entity shows while an ally helps it, attached to it.

/// The glow on a healed entity; every heal shows its own.
class HealParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 5; }
};

/// The glow on a unit that entered a totem of its side.
class TotemParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 3; }
};

}  // namespace Vantu::Entities
