#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Vector4.h>
#include <engine/ui/MaskableGraphic.h>
#include <engine/ui/Sprite.h>
#include <engine/ui/layout/ILayoutElement.h>

/// A sprite drawn over the rectangle, plainly, nine-sliced, tiled or filled.
///
/// Mesh (local to the pivot, over the rectangle, colour on every vertex):
/// - Simple: one quad with the sprite's UVs.
/// - Sliced: nine quads from the sprite's borders (divided by
///   pixelsPerUnitMultiplier, shrunk in proportion when the rectangle is
///   smaller than the two borders together); without `fillCenter` the
///   centre quad is left out. A sprite without borders draws as Simple.
/// - Tiled: the sprite repeated at its pixel size from the lower-left
///   corner, the last row and column cut (UVs cut with them). Borders are
///   not kept out of the tiling. Tiles are grown when more than 4096 would be needed.
/// - Filled: a part of the Simple quad by fillAmount (0..1, clamped):
///   Horizontal/Vertical cut the quad from fillOrigin's edge; the radial
///   methods sweep a fan around a corner (Radial90), an edge's midpoint
///   (Radial180) or the centre (Radial360), the angle measured in the
///   rectangle's normalised square, from fillOrigin's side, clockwise when
///   fillClockwise. A fill of 0 produces no vertices.
/// fillOrigin values per method: Horizontal Left 0, Right 1; Vertical
/// Bottom 0, Top 1; Radial90 BottomLeft 0, TopLeft 1, TopRight 2,
/// BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360
/// Bottom 0, Right 1, Top 2, Left 3. Clockwise, a corner or edge sweep
/// starts on the ray turned furthest anticlockwise (BottomLeft: straight up).
/// With preserveAspect (Simple, Filled) the drawn quad keeps the sprite's
/// aspect inside the rectangle, shrunk toward the pivot.
///
/// Without a sprite an image draws its colour over the rectangle (UVs 0..1).
/// In data the type is the key "imageType" ("type" names the component),
/// the sprite a resource path or {"asset": path}; enumerations by name or number.
/// Layout: preferred size is the sprite's pixel size / pixelsPerUnitMultiplier;
/// Sliced and Tiled have the borders as minimum size.
class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite);
    /// Shown instead of `sprite` while set (state looks of buttons).
    Sprite* overrideSprite() const { return _overrideSprite.Get(); }
    void SetOverrideSprite(Sprite* sprite);
    /// overrideSprite when set, else sprite.
    Sprite* activeSprite() const { return _overrideSprite ? _overrideSprite.Get() : _sprite.Get(); }

    Type type() const { return _type; }
    void SetType(Type type);
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    bool hasBorder() const;
    /// Sets the rectangle's size to the sprite's pixel size (anchors kept).
    void SetNativeSize();

    // ILayoutElement
    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

    /// The rectangle a Simple or Filled image draws into (preserveAspect applied).
    Rect DrawingRect() const;

private:
    void GenerateSimple(VertexHelper& vh, const Rect& r, const Vector4& uv) const;
    void GenerateSliced(VertexHelper& vh, const Rect& r) const;
    void GenerateTiled(VertexHelper& vh, const Rect& r) const;
    void GenerateFilled(VertexHelper& vh, const Rect& r, const Vector4& uv) const;
    void GenerateRadial(VertexHelper& vh, const Rect& r, const Vector4& uv) const;

    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    float _pixelsPerUnitMultiplier = 1.0f;
};
