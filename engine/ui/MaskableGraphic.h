#pragma once
#include <engine/math/Rect.h>
#include <engine/ui/Graphic.h>

#include <optional>

/// A graphic that masks above it may clip. Headless nothing is drawn, so
/// clipping is answered as data for the renderer and tests: the world
/// rectangle left visible by every enabled RectMask2D above (up to the
/// graphic's canvas), and whether the graphic lies wholly outside it.
/// Raycasts are clipped by masks whatever `maskable` says (see Graphic).
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return _maskable; }
    void SetMaskable(bool value) { _maskable = value; }

    /// The intersection of the RectMask2D rectangles above; nothing when no
    /// such mask applies (or the graphic is not maskable).
    std::optional<Rect> clipRect() const;
    /// True when a clip rectangle applies and the graphic's world rectangle
    /// does not overlap it.
    bool isCulled() const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    bool _maskable = true;
};
