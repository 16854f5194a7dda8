#pragma once
#include "core/types/EntityTypes.h"
#include "entities/effects/ParticlePoolable.h"

#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/serialization/FieldMacros.h>

class SpriteRenderer;

namespace Vantu::Entities {

/// A marker on the entity or point a unit aims at, its sprite coloured by
/// the aiming side.
class EntityTargetParticle : public ParticlePoolable {
public:
    /// Blue for the player, red for every other side; the sprite keeps its alpha.
    void SetArmy(ArmyType side);
    /// The colour last set (white before any), also for a marker without a sprite.
    Color MarkerColor() const { return _color; }
    ::SpriteRenderer* MarkerSprite() const { return _spriteRenderer.Get(); }

    VANTU_DECLARE_FIELDS()

private:
    Ref<::SpriteRenderer> _spriteRenderer;
    Color _color = Color::white();
};

}  // namespace Vantu::Entities
