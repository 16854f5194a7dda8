#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/Rect.h>
#include <engine/math/Vector4.h>
#include <engine/ui/Graphic.h>

/// Clips everything below it to its own rectangle, without a graphic of its
/// own: raycasts outside the rectangle miss the children, and maskable
/// graphics report the rectangle as their clip rect. `padding` (left,
/// bottom, right, top, in the rectangle's local units) shrinks the visible
/// area; negative values grow it.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    const Vector4& padding() const { return _padding; }
    void SetPadding(const Vector4& padding) { _padding = padding; }

    /// The visible area in world coordinates (screen pixels on a screen-space canvas).
    Rect clipWorldRect() const;
    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    Vector4 _padding;
};
