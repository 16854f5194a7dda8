/*
 * Moves a content rectangle within a view rectangle by comparing their two boxes, both kept in the
 * view's local space. UpdateBounds refreshes the boxes, and CalculateOffset then tells how far a
 * planned move would leave the content out of place, so the refresh has to come first. Drag and
 * wheel handlers move the content directly; LateUpdate adds spring and inertia, measures the
 * drag's velocity and reports changes. SetContentAnchoredPosition is the shared last step of those
 * movements and holds disabled axes still.
 */
#include <engine/ui/widgets/ScrollRect.h>

#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/events/EventData.h>

#include <cmath>

template <>
struct EnumNames<ScrollRect::MovementType> {
    static constexpr std::pair<ScrollRect::MovementType, const char*> entries[] = {
        {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
        {ScrollRect::MovementType::Elastic, "Elastic"},
        {ScrollRect::MovementType::Clamped, "Clamped"}};
};

namespace {

// Below this speed (content units per second) a settling view stops.
constexpr float REST_SPEED = 1.0f;

}  // namespace

void ScrollRect::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "content", _content);
    Visit(v, "horizontal", _horizontal);
    Visit(v, "vertical", _vertical);
    Visit(v, "movementType", _movementType);
    Visit(v, "elasticity", _elasticity);
    Visit(v, "inertia", _inertia);
    Visit(v, "decelerationRate", _decelerationRate);
    Visit(v, "scrollSensitivity", _scrollSensitivity);
    Visit(v, "viewport", _viewport);
    Visit(v, "onValueChanged", onValueChanged);
}

RectTransform* ScrollRect::content() const { return _content.Get(); }
void ScrollRect::SetContent(RectTransform* content) { _content = content; }
RectTransform* ScrollRect::viewport() const { return _viewport.Get(); }
void ScrollRect::SetViewport(RectTransform* viewport) { _viewport = viewport; }

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = _viewport.Get()) return v;
    // The cast gives null when the object's transform is not a RectTransform, and callers treat
    // that as having no view.
    return gameObject() != nullptr ? dynamic_cast<RectTransform*>(transform()) : nullptr;
}

// The drag and wheel handlers test this before they dereference _content.
bool ScrollRect::IsScrollable() const { return isActiveAndEnabled() && _content.Get() != nullptr && viewRect() != nullptr; }

void ScrollRect::OnEnable() {
    // Forgetting the previous frame makes the next completed LateUpdate report the position afresh
    // and keeps an outdated position out of the velocity.
    _hasPrev = false;
    _dragging = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = Vector2::zero();
}

bool ScrollRect::LocalCursor(Vector2 screenPoint, Vector2& local) const {
    RectTransform* view = viewRect();
    if (view == nullptr) return false;
    // Under a screen-space canvas world x/y are screen pixels.
    Vector3 world(screenPoint.x, screenPoint.y, view->position().z);
    Vector3 p = view->InverseTransformPoint(world);
    local = Vector2(p.x, p.y);
    return true;
}

// Without a view the boxes keep their last values; without content the content box is reset.
void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* content = _content.Get();
    if (view == nullptr) return;
    Rect viewLocal = view->rect();
    _viewBounds = Box{viewLocal.min(), viewLocal.max()};
    if (content == nullptr) {
        _contentBounds = Box{};
        return;
    }
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    // Starting from reversed infinities lets the first corner set both limits. Taking the extremes
    // of all four corners gives an upright box even when the content is rotated relative to the
    // view.
    Vector2 min(Mathf::Infinity, Mathf::Infinity);
    Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& corner : corners) {
        Vector3 p = view->InverseTransformPoint(corner);
        min = Vector2::Min(min, Vector2(p.x, p.y));
        max = Vector2::Max(max, Vector2(p.x, p.y));
    }
    // Content smaller than the view counts as view-sized, placed by its pivot,
    // so it rests inside the view rather than against one edge.
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    Vector2 pivot = content->pivot();
    Vector2 viewSize = _viewBounds.size();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = viewSize[axis] - size[axis];
        if (excess <= 0.0f) continue;
        // Shifts the centre so that the box grows away from the pivot. With a view 100 wide,
        // content 60 wide and pivot 0, the excess is 40 and the centre moves by +20: the left edge
        // stays and the right edge moves out by 40. Pivot 0.5 grows both sides equally.
        center[axis] -= excess * (pivot[axis] - 0.5f);
        size[axis] = viewSize[axis];
    }
    _contentBounds = Box{center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    const bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float min = _contentBounds.min[axis] + delta[axis];
        float max = _contentBounds.max[axis] + delta[axis];
        // The small tolerance keeps rounding errors from counting as an overshoot. With a view of
        // 0..100 and content of 0..300, a delta of +20 puts the content's minimum at 20 and gives
        // an offset of -20. UpdateBounds makes the content box at least as large as the view, so
        // one side at most has a gap.
        if (min > _viewBounds.min[axis] + 0.001f) {
            offset[axis] = _viewBounds.min[axis] - min;
        } else if (max < _viewBounds.max[axis] - 0.001f) {
            offset[axis] = _viewBounds.max[axis] - max;
        }
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Gives the visible share of an overshoot, with its sign; it grows ever more slowly and stays
    // below viewSize. An overshoot of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    Vector2 current = content->anchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    // Refreshed at once so that code running after the move does not work with the old boxes.
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A finger on the view stops it.
    _velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsScrollable()) return;
    UpdateBounds();
    if (!LocalCursor(eventData.position, _pointerStartLocalCursor)) return;
    _contentStartPosition = _content->anchoredPosition();
    // Set last, once both starting points are recorded, because OnDrag relies on them whenever
    // this flag is true.
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !IsScrollable()) return;
    Vector2 cursor;
    if (!LocalCursor(eventData.position, cursor)) return;
    UpdateBounds();
    // Measured from the start of the drag, not added up step by step, so resistance at an edge
    // does not build up an error between finger and content.
    Vector2 position = _contentStartPosition + (cursor - _pointerStartLocalCursor);
    Vector2 offset = CalculateOffset(position - _content->anchoredPosition());
    // This brings the content back to the edge; the elastic case then lets part of the overshoot
    // return. For 100 too far in a view of 200, offset is -100, and subtracting RubberDelta's -43
    // leaves the content about 43 past the edge.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // Past an edge the content follows the finger less and less.
        Vector2 viewSize = _viewBounds.size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

// The velocity is left alone so that LateUpdate can carry the movement on.
void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsScrollable()) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // The wheel turned away from the user shows what is above: the content moves down.
    delta.y = -delta.y;
    if (_vertical && !_horizontal) {
        // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel can
        // scroll a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    } else if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = _content->anchoredPosition() + delta * _scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate springs it back.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - _content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (content == nullptr || viewRect() == nullptr) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    // A zero time step is skipped, and a held content is left to OnDrag.
    if (!_dragging && dt > 0.0f && (offset != Vector2::zero() || _velocity != Vector2::zero())) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = _velocity[axis];
                // Without inertia the spring takes half the time.
                float smoothTime = _inertia ? _elasticity : _elasticity * 0.5f;
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime,
                                                   Mathf::Infinity, dt);
                if (std::fabs(speed) < REST_SPEED) speed = 0.0f;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, two steps of half a second keep about 0.367 each, together 0.135.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::fabs(_velocity[axis]) < REST_SPEED) _velocity[axis] = 0.0f;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        if (_movementType == MovementType::Clamped) {
            // Unlike the offset above, this one is measured for the position about to be set, so
            // the content does not pass the edge even for one frame.
            Vector2 back = CalculateOffset(position - content->anchoredPosition());
            position += back;
            // Stopped by the edge: no speed is left along that axis.
            for (int axis = 0; axis < 2; ++axis) {
                if (back[axis] != 0.0f) _velocity[axis] = 0.0f;
            }
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0.0f && _hasPrev) {
        // _prevPosition must still hold the last frame's place here, so this comes before it is
        // overwritten below. The blend evens out jerky input: at dt 0.02 the new speed gets a
        // weight of 0.2.
        Vector2 newVelocity = (content->anchoredPosition() - _prevPosition) * (1.0f / dt);
        _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10.0f);
    }
    bool changed = !_hasPrev || !(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
                   content->anchoredPosition() != _prevPosition;
    if (changed) {
        // Saved before the event, so a listener that moves the content causes another report on
        // the next frame.
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = content->anchoredPosition();
        _hasPrev = true;
        onValueChanged.Invoke(normalizedPosition());
    }
}

float ScrollRect::NormalizedPositionOnAxis(int axis) const {
    // The boxes are a cache, refreshed even from this const method so that the answer fits the
    // content's present place.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
    // Nothing is hidden, so there is no range to divide by and the answer is one of the two ends.
    if (hidden <= 0.0f) return _viewBounds.min[axis] > _contentBounds.min[axis] ? 1.0f : 0.0f;
    // With content 300 and view 100, 200 is hidden; a content minimum 50 below the view's minimum
    // gives 50 / 200 = 0.25.
    return (_viewBounds.min[axis] - _contentBounds.min[axis]) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = _content.Get();
    if (content == nullptr || viewRect() == nullptr) return;
    UpdateBounds();
    float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
    // Reverses the calculation in NormalizedPositionOnAxis: 0.25 with 200 hidden puts the
    // content's minimum 50 below the view's. The value is not limited to 0..1.
    float wantedMin = _viewBounds.min[axis] - value * hidden;
    Vector2 position = content->anchoredPosition();
    float target = position[axis] + wantedMin - _contentBounds.min[axis];
    if (std::fabs(position[axis] - target) <= 0.01f) return;
    position[axis] = target;
    // Set directly, so this also moves an axis on which scrolling is disabled. The event follows
    // from LateUpdate.
    content->SetAnchoredPosition(position);
    _velocity[axis] = 0.0f;
    UpdateBounds();
}
