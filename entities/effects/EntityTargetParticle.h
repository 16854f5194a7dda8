#pragma once
#include "core/types/EntityTypes.h"
#include "entities/effects/ParticlePoolable.h"

#include <engine/math/Color.h>

namespace Vantu::Entities {

/// A marker on the entity or point a unit aims at, coloured by the aiming side.
// STAND-IN: pooled effects
class EntityTargetParticle : public ParticlePoolable {
public:
    /// Blue-green for the player, red for every other side. Without a sprite
    /// to tint yet, the colour is kept for whoever draws the marker.
    void SetArmy(ArmyType side) {
        _color = side == ArmyType::Player ? Color(0.0f, 0.39f, 1.0f, _color.a) : Color(1.0f, 0.0f, 0.0f, _color.a);
    }
    Color MarkerColor() const { return _color; }

private:
    Color _color = Color(1.0f, 1.0f, 1.0f, 1.0f);
};

}  // namespace Vantu::Entities
