#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>
#include <engine/ui/events/EventInterfaces.h>
#include <engine/ui/events/UIEvent.h>

class RectTransform;

/// A view that scrolls its `content` rectangle inside a `viewport` (its own
/// rectangle when none is set) by dragging or the mouse wheel.
///
/// Dragging moves the content with the finger (along the enabled axes);
/// released, it keeps moving with the drag's velocity, slowed by
/// `decelerationRate` per second (`inertia`). At the edges the movement type
/// decides: Unrestricted lets the content go anywhere; Elastic lets it go
/// past the edge with growing resistance and springs it back over about
/// `elasticity` seconds; Clamped stops it at the edge. Content smaller than
/// the view is kept inside the view, placed by its pivot.
///
/// The normalized position is 0..1 per axis: 0 shows the content's left or
/// bottom edge, 1 its right or top edge. `onValueChanged` hears it whenever
/// the content moved, the content or the view changed size, once per frame
/// in LateUpdate (the movement runs there, on unscaled time).
///
/// The drag handlers and LateUpdate are virtual so a paged view can add its
/// snapping around them.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    UIEvent<Vector2> onValueChanged;

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    /// The viewport, or this object's own rectangle.
    RectTransform* viewRect() const;

    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    /// The fraction of the velocity kept after one second.
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }

    /// Content units per second.
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 value) { _velocity = value; }
    bool isDragging() const { return _dragging; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return NormalizedPositionOnAxis(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPositionOnAxis(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    /// Stops any movement at once.
    void StopMovement() { _velocity = Vector2::zero(); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ScrollRect"; }

protected:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Moves the content's anchored position (along the enabled axes only).
    virtual void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPositionOnAxis(int axis) const;
    void SetNormalizedPositionOnAxis(float value, int axis);
    /// Recomputes the view and content boxes in the view's local space.
    void UpdateBounds();
    /// How far the content must move to be back inside the rules after
    /// moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;

    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        friend bool operator==(const Box& a, const Box& b) { return a.min == b.min && a.max == b.max; }
    };
    Box viewBounds() const { return _viewBounds; }
    Box contentBounds() const { return _contentBounds; }

private:
    bool IsScrollable() const;
    bool LocalCursor(Vector2 screenPoint, Vector2& local) const;
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Box _viewBounds;
    Box _contentBounds;
    Box _prevViewBounds;
    Box _prevContentBounds;
    Vector2 _prevPosition;
    bool _hasPrev = false;
};
