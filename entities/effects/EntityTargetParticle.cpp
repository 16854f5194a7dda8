/*
 * Tints a pooled target marker by side and remembers the tint.
 */
#include "entities/effects/EntityTargetParticle.h"

#include <engine/render/SpriteRenderer.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(EntityTargetParticle, ParticlePoolable, _spriteRenderer)

void EntityTargetParticle::SetArmy(ArmyType side) {
    ::SpriteRenderer* sprite = _spriteRenderer.Get();
    // Alpha is read back from the sprite, so one at 0.4 stays at 0.4 through every recolouring;
    // without a sprite the stored alpha carries over.
    const float alpha = sprite != nullptr ? sprite->color().a : _color.a;
    _color = side == ArmyType::Player ? Color(0.0f, 0.39f, 1.0f, alpha) : Color(1.0f, 0.0f, 0.0f, alpha);
    if (sprite != nullptr) sprite->SetColor(_color);
}

}  // namespace Vantu::Entities
