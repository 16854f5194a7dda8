#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/Vector2.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/TextAnchor.h>
#include <engine/ui/layout/ILayoutElement.h>
#include <engine/ui/layout/RectOffset.h>

#include <vector>

/// Base of the components that place and size their children: padding,
/// the alignment of the children's block inside the group, and the list of
/// children it lays out.
///
/// The layout rebuilder drives it. CalculateLayoutInputHorizontal collects
/// rectChildren (children active in hierarchy that do not ignore layout, in
/// sibling order); subclasses then report their min/preferred/flexible
/// totals through SetLayoutInputForAxis and place children in
/// SetLayoutHorizontal/SetLayoutVertical with SetChildAlongAxis. Every pass
/// is virtual, so a subclass can take over one or both.
///
/// Driven children get their anchors at the group's top-left corner on the
/// driven axis; positions are insets from the left and top edges.
class LayoutGroup : public Behaviour,
                    public ILayoutElement,
                    public ILayoutGroup,
                    public IRectTransformDimensionsListener {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(const RectOffset& value) { SetProperty(_padding, value); }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor value) { SetProperty(_childAlignment, value); }

    /// Null when the object has a plain Transform.
    RectTransform* rectTransform() const;
    /// The children laid out, as of the last horizontal input pass (children
    /// destroyed since are left out).
    const std::vector<RectTransform*>& rectChildren() const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return GetTotalMinSize(0); }
    float preferredWidth() const override { return GetTotalPreferredSize(0); }
    float flexibleWidth() const override { return GetTotalFlexibleSize(0); }
    float minHeight() const override { return GetTotalMinSize(1); }
    float preferredHeight() const override { return GetTotalPreferredSize(1); }
    float flexibleHeight() const override { return GetTotalFlexibleSize(1); }
    int layoutPriority() const override { return 0; }

    void OnRectTransformDimensionsChange() override;

    /// Marks this group's layout for the next Layout phase (nothing while
    /// the group is inactive or disabled).
    void SetDirty();

    /// The rebuilder's per-frame check: true (once) when the set of active
    /// children differs from the one seen last time.
    bool ChildrenChanged();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    float GetTotalMinSize(int axis) const { return _totalMinSize[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferredSize[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexibleSize[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    /// 0 left/bottom-aligned start, 0.5 centred, 1 right/bottom; on the
    /// vertical axis 0 is the top.
    float GetAlignmentOnAxis(int axis) const;
    /// The inset from the left (axis 0) or top (axis 1) edge at which a block
    /// of `requiredSpaceWithoutPadding` starts, by padding and alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// The same inside a rectangle `available` long on that axis (saves
    /// reading the rectangle again for every child).
    float GetStartOffsetIn(float available, int axis, float requiredSpaceWithoutPadding) const;

    /// Places a child `pos` in from the group's left or top edge, keeping its size.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    /// Places and sizes a child along one axis.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    /// The same for a child drawn at `scaleFactor`: it occupies size × scale.
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor);
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

    /// No enabled layout group on the parent controls this one.
    bool isRootLayoutGroup() const;

    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;

private:
    void CollectRectChildren();

    mutable std::vector<RectTransform*> _rectChildren;
    mutable std::vector<InstanceId> _rectChildIds;
    std::vector<InstanceId> _watchedChildren;
    Vector2 _totalMinSize;
    Vector2 _totalPreferredSize;
    Vector2 _totalFlexibleSize;
    Vector2 _lastSize{-1.0f, -1.0f};
};
