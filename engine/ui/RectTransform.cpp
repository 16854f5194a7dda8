#include <engine/ui/RectTransform.h>

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>

std::function<void(RectTransform*)> RectTransform::onDimensionsChanged;
std::function<void(RectTransform*)> RectTransform::onLayoutDirty;

namespace {

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, _anchorMax); }

void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(_anchorMin, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (_anchorMin == min && _anchorMax == max) return;
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
    if (_pivot == value) return;
    _pivot = value;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (_anchoredPosition == value) return;
    _anchoredPosition = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (_sizeDelta == value) return;
    _sizeDelta = value;
    Refresh();
}

Vector2 RectTransform::offsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::offsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Move the lower-left corner only: the size grows by what the corner
    // moved, and the pivot's share of that move shifts the anchored position.
    Vector2 moved = value - offsetMin();
    _sizeDelta -= moved;
    _anchoredPosition += Vector2::Scale(moved, Vector2::one() - _pivot);
    Refresh();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 moved = value - offsetMax();
    _sizeDelta += moved;
    _anchoredPosition += Vector2::Scale(moved, _pivot);
    Refresh();
}

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::parentRect() const {
    RectTransform* p = parentRectTransform();
    return p != nullptr ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    Rect p = parentRect();
    Vector2 size = Vector2::Scale(p.size(), _anchorMax - _anchorMin) + _sizeDelta;
    return Rect(-Vector2::Scale(_pivot, size), size);
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    return parent.min() + Vector2::Scale(Lerp2(_anchorMin, _anchorMax, _pivot), parent.size());
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0.0f};
    out[1] = {r.xMin(), r.yMax(), 0.0f};
    out[2] = {r.xMax(), r.yMax(), 0.0f};
    out[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    for (int i = 0; i < 4; ++i) out[i] = TransformPoint(out[i]);
}

Rect RectTransform::worldRect() const {
    Vector3 corners[4];
    GetWorldCorners(corners);
    float xmin = corners[0].x, xmax = corners[0].x, ymin = corners[0].y, ymax = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        xmin = std::min(xmin, corners[i].x);
        xmax = std::max(xmax, corners[i].x);
        ymin = std::min(ymin, corners[i].y);
        ymax = std::max(ymax, corners[i].y);
    }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    // A rectangle squeezed below zero size (stretched anchors with too
    // large negative offsets) is empty, not turned inside out.
    Rect local = rect();
    if (local.width <= 0.0f || local.height <= 0.0f) return false;
    Vector3 c[4];
    GetWorldCorners(c);
    // Inside a convex quad: on the same side of all four edges. The corner
    // order turns clockwise on screen, or anticlockwise when mirrored by a
    // negative scale, so accept either sign consistently.
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = c[i];
        const Vector3& b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        if (cross > 0.0f) anyPositive = true;
        if (cross < 0.0f) anyNegative = true;
    }
    if (anyPositive && anyNegative) return false;
    // A quad collapsed to a line or point contains nothing.
    float area = (c[1].x - c[0].x) * (c[3].y - c[0].y) - (c[1].y - c[0].y) * (c[3].x - c[0].x);
    return area != 0.0f;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect p = parentRect();
    Vector2 delta = _sizeDelta;
    delta[i] = size - p.size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // The pivot sits `inset` plus its share of the size in from the edge.
    _anchoredPosition[axis] = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    Refresh();
}

InstanceId RectTransform::ParentId() const { return parent() != nullptr ? parent()->GetInstanceID() : 0; }

void RectTransform::ApplyLocalPosition(const Rect& parent) {
    Vector2 wanted = AnchorReference(parent) + _anchoredPosition;
    _appliedLocal = wanted;
    _seenParent = ParentId();
    Vector3 local = localPosition();
    if (local.x == wanted.x && local.y == wanted.y) return;
    _applying = true;
    SetLocalPosition({wanted.x, wanted.y, local.z});
    _applying = false;
}

void RectTransform::Refresh() {
    ApplyLocalPosition(parentRect());
    Rect now = rect();
    bool changed = !_placed || now != _lastRect;
    _placed = true;
    if (!changed) return;
    _lastRect = now;
    // Children are placed from our rectangle: re-place them before anyone
    // hears of the change, so listeners read a consistent tree.
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->Refresh();
    }
    NotifyDimensions();
}

void RectTransform::NotifyDimensions() {
    GameObject* go = gameObject();
    if (go == nullptr) return;
    for (auto* listener : go->GetComponents<IRectTransformDimensionsListener>()) {
        listener->OnRectTransformDimensionsChange();
    }
    // Templates and sleeping objects get their layout when they wake.
    if (onDimensionsChanged && go->activeInHierarchy()) onDimensionsChanged(this);
}

void RectTransform::OnTransformChanged() {
    if (_applying) return;
    Vector3 local = localPosition();
    bool movedDirectly = local.x != _appliedLocal.x || local.y != _appliedLocal.y;
    // While an object is being built its header position is written before
    // the rect fields; the anchored position in the data is what counts,
    // and reading the fields places the element again.
    bool building = gameObject() == nullptr || gameObject()->isDormant();
    if (movedDirectly && !building) {
        // Someone wrote localPosition (a tween, a reparenting that kept the
        // world place): the anchored position follows the new place.
        _anchoredPosition = Vector2{local.x, local.y} - AnchorReference(parentRect());
        _appliedLocal = {local.x, local.y};
        if (ParentId() != _seenParent) {
            _seenParent = ParentId();
            Refresh();
        }
        return;
    }
    if (ParentId() != _seenParent) {
        // Reparented with the local values kept: lay out in the new parent.
        Refresh();
    }
}

void RectTransform::VisitFields(FieldVisitor& v) {
    Transform::VisitFields(v);
    Visit(v, "anchorMin", _anchorMin);
    Visit(v, "anchorMax", _anchorMax);
    Visit(v, "pivot", _pivot);
    Visit(v, "anchoredPosition", _anchoredPosition);
    Visit(v, "sizeDelta", _sizeDelta);
    if (v.reading()) Refresh();
}
