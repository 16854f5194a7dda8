/*
 * Turns the object's padded rectangle into a world rectangle, which serves both the raycast filter
 * here and the clip rectangle of maskable graphics.
 */
#include <engine/ui/RectMask2D.h>

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>

#include <algorithm>

Rect RectMask2D::clipWorldRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr) return {};
    Rect local = rt->rect();
    // Padding is taken off before the transform, so it scales with the object: a left padding of
    // 10 at scale 2 cuts 20 world units.
    Vector3 min = rt->TransformPoint({local.xMin() + _padding.x, local.yMin() + _padding.y, 0.0f});
    Vector3 max = rt->TransformPoint({local.xMax() - _padding.z, local.yMax() - _padding.w, 0.0f});
    // A negative scale swaps the transformed corners, so they are sorted again on each axis.
    return Rect::MinMaxRect(std::min(min.x, max.x), std::min(min.y, max.y), std::max(min.x, max.x),
                            std::max(min.y, max.y));
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint) const {
    // A mask that is off must let every point through, not block it.
    if (!isActiveAndEnabled()) return true;
    Rect r = clipWorldRect();
    // Edges count as inside, as for the graphics themselves.
    return screenPoint.x >= r.xMin() && screenPoint.x <= r.xMax() && screenPoint.y >= r.yMin() &&
           screenPoint.y <= r.yMax();
}

void RectMask2D::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "padding", _padding);
}
