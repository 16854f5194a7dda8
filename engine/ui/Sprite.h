#pragma once
#include <engine/math/Rect.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector4.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/ui/Texture.h>

#include <memory>
#include <string>

/// A rectangle of a texture with nine-slice borders.
///
/// Loaded by path in one of two ways:
/// - a record data/resources/<path>.json:
///     {"$class": "Sprite", "texture": "UI/Atlas", "rect": {"x": 0, "y": 0,
///      "width": 64, "height": 32}, "border": [8, 8, 8, 8], "pivot": [0.5, 0.5],
///      "pixelsPerUnit": 100}
///   `texture` names a Texture (or another sprite's image) by path; without
///   it the sprite is its own texture of rect's size. Without `rect` (or
///   with a zero size) the sprite covers the whole texture.
/// - a bare image, data/resources/<path>.png: the whole image, its size read
///   from the PNG header; a file whose header cannot be read answers the
///   default size of 100 x 100 pixels (with a warning), so layout still works.
///
/// `border` is left, bottom, right, top in pixels. UV rectangles are
/// (xMin, yMin, xMax, yMax) as fractions of the texture.
class Sprite : public ScriptableObject {
public:
    static constexpr int DEFAULT_SIZE = 100;

    Sprite() = default;

    /// A sprite over a whole texture of that size (tests, bare images).
    static std::unique_ptr<Sprite> Create(const std::string& name, int width, int height, Vector4 border = {});

    /// The texture; never null once loaded (an own texture when none is named).
    Texture* texture() const;
    const std::string& texturePath() const { return _texturePath; }
    /// The sprite's rectangle on its texture, in pixels.
    const Rect& rect() const { return _rect; }
    Vector2 size() const { return _rect.size(); }
    const Vector4& border() const { return _border; }
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }

    /// The sprite's rectangle on the texture.
    Vector4 outerUV() const;
    /// The same inside the borders (the centre of a nine-slice).
    Vector4 innerUV() const;

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;

private:
    Rect _rect;
    Vector4 _border;
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
    std::string _texturePath;
    std::unique_ptr<Texture> _ownTexture;
};

/// Width and height of a PNG file from its header; false when it is not a readable PNG.
bool ReadPngSize(const std::string& filePath, int& width, int& height);
