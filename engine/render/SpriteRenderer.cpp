/*
 * Serializes the sprite path and tint after the base renderer's fields.
 */
#include <engine/render/SpriteRenderer.h>

#include <engine/serialization/FieldVisitor.h>

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Visit(v, "sprite", _sprite);
    Visit(v, "color", _color);
}
