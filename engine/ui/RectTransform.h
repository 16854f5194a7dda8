#pragma once
#include <engine/core/Transform.h>
#include <engine/math/Rect.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>

#include <functional>

/// Implemented by behaviours that want to hear when their object's
/// rectangle changed size or place (graphics rebuild their mesh, layout
/// groups and fitters mark their layout dirty).
class IRectTransformDimensionsListener {
public:
    virtual ~IRectTransformDimensionsListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

/// The transform of a UI element: a rectangle placed inside its parent's
/// rectangle through anchors.
///
/// The anchors are fractions of the parent rectangle (0,0 its bottom-left,
/// 1,1 its top-right). With both anchors at one point the element keeps its
/// own size (`sizeDelta`); with anchors apart, its size follows the parent:
///     rect size = parent size * (anchorMax - anchorMin) + sizeDelta
/// The pivot (a fraction of the element's own rectangle) is its origin:
///     rect() = (-pivot * size, size)
/// and `anchoredPosition` is the pivot's offset from the anchor reference
/// point, the point of the anchor box at the pivot's fraction. The local
/// position's x and y follow from these and the parent's rectangle; z is
/// free. A RectTransform whose parent has no rectangle (a root, or under a
/// plain Transform) sees a parent rectangle of size zero at its origin.
///
/// Writing `localPosition` directly is allowed (tweens do it): the anchored
/// position follows, except on a dormant object (a template or an object
/// being built), where the data's anchored position rules. When a rectangle changes, its children are re-placed,
/// the object's behaviours implementing IRectTransformDimensionsListener
/// hear of it, and `onDimensionsChanged` runs.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    ~RectTransform() override = default;

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    /// Both anchors at once, laid out once (an element pinned to a moving point sets both every frame).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return _pivot; }
    /// Moves the rectangle around the pivot's place: the pivot stays where it is.
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);

    /// The lower-left corner relative to the lower-left anchor, and the
    /// upper-right corner relative to the upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    /// The rectangle in local coordinates (origin at the pivot).
    Rect rect() const;

    /// Corners in order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 out[4]) const;
    void GetWorldCorners(Vector3 out[4]) const;
    /// The axis-aligned box of the world corners, in the world x/y plane
    /// (screen pixels for a screen-space canvas).
    Rect worldRect() const;
    /// Whether a world point (x, y) lies inside the world quad (edges included).
    bool ContainsWorldPoint(Vector2 point) const;

    /// Sets sizeDelta so the size along `axis` becomes `size`, anchors kept.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge (both anchors on it along that axis), and
    /// places the rectangle `inset` in from the edge with that size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The rectangle of the parent RectTransform; size zero without one.
    Rect parentRect() const;
    /// The parent as a RectTransform (null under a plain Transform or at a root).
    RectTransform* parentRectTransform() const;

    /// Re-places this element from its parent's rectangle (and its children
    /// after it). The canvas calls it when the screen changes; field
    /// reading calls it after the values were written.
    void Refresh();

    /// Runs after any RectTransform's rectangle changed size or place, for an
    /// observer of every rectangle (the layout components hear of their own
    /// through IRectTransformDimensionsListener). It describes code, not run
    /// state, so a world reset keeps it.
    static std::function<void(RectTransform*)> onDimensionsChanged;
    /// Runs when something under a RectTransform asks for a new layout pass
    /// without its own rectangle changing (a text's content, an image's
    /// sprite): Graphic::SetLayoutDirty. Also registered by the layout module.
    static std::function<void(RectTransform*)> onLayoutDirty;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "RectTransform"; }

protected:
    void OnTransformChanged() override;

private:
    Vector2 AnchorReference(const Rect& parent) const;
    InstanceId ParentId() const;
    void ApplyLocalPosition(const Rect& parent);
    void NotifyDimensions();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100.0f, 100.0f};

    // What Refresh last wrote / saw: tells a direct localPosition write and
    // a reparenting from our own updates, and a real change from none.
    Vector2 _appliedLocal{};
    InstanceId _seenParent = 0;  // by id: an address may be reused after a destruction
    Rect _lastRect{};
    bool _applying = false;
    bool _placed = false;
};
