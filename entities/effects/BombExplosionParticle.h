#pragma once
#include "entities/effects/ParticlePoolable.h"

namespace Vantu::Entities {

/// The blast of a bomb unit or a bomb obstacle, placed where it went off.
class BombExplosionParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 4; }
};

}  // namespace Vantu::Entities
