#pragma once
#include "entities/mortal/MortalEntity.h"

namespace Vantu::Entities {

/// A spell as a mortal entity of its own, cast by a side at a point.
class SpellEntity : public MortalEntity {
public:
    float GetHitDelay() override { return 0.0f; }
    int GetPoolStartElementsCount() const override { return 4; }
};

}  // namespace Vantu::Entities
