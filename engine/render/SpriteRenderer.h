#pragma once
#include <engine/math/Color.h>
#include <engine/render/Renderer.h>

#include <string>

/// A flat picture in the 3D scene (a marker, a dot), tinted by a colour.
/// Headless nothing is drawn: the sprite and colour are kept for the window
/// and read back by code and tests.
///
/// Serialized fields (beside the renderer's): "sprite" (a Sprite asset path,
/// "" for none), "color" (white).
class SpriteRenderer : public Renderer {
public:
    const std::string& spritePath() const { return _sprite; }
    void SetSpritePath(std::string path) { _sprite = std::move(path); }
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "SpriteRenderer"; }

private:
    std::string _sprite;
    Color _color = Color::white();
};
