#pragma once
#include "entities/effects/EntityTargetParticle.h"

namespace Vantu::Entities {

/// The mark on the spot a catapult's shot will land; the catapult ends it.
class CatapultTargetParticle : public EntityTargetParticle {
public:
    int GetPoolStartElementsCount() const override { return 4; }
};

}  // namespace Vantu::Entities
