#pragma once
#include <engine/ui/layout/LayoutGroup.h>
#include <engine/ui/layout/LayoutUtility.h>

/// A layout group that lines its children up along one axis (a row or a
/// column) with `spacing` between them, and aligns each across the other.
///
/// Sizes: with childControl on an axis the group sets the child's size
/// from its layout sizes (min, preferred, and a share of the surplus by
/// flexible weight); with it off the child keeps its own size and is only
/// placed. childForceExpand treats every child as at least 1 flexible, so
/// spare room is shared out (as size when the size is controlled, as
/// space around the child when not). childScale counts a child at its local
/// scale. reverseArrangement places the last child first.
///
/// Along the line: children get their preferred sizes when there is room,
/// sizes between min and preferred when there is less, the surplus over the
/// preferred total goes to flexible children by weight, and with no flexible
/// child the whole block is aligned by childAlignment. Across the line each
/// child fills the inner size when flexible, else takes its preferred size
/// (never less than its min), aligned on its own.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float value) { SetProperty(_spacing, value); }
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(_childForceExpandWidth, value); }
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(_childForceExpandHeight, value); }
    bool childControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(_childControlWidth, value); }
    bool childControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(_childControlHeight, value); }
    bool childScaleWidth() const { return _childScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(_childScaleWidth, value); }
    bool childScaleHeight() const { return _childScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(_childScaleHeight, value); }
    bool reverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(_reverseArrangement, value); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    /// Totals of the children along `axis` for a row (isVertical false) or a
    /// column (true), padding included.
    void CalcAlongAxis(int axis, bool isVertical);
    /// Places (and, when controlled, sizes) the children along `axis`.
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float _spacing = 0.0f;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childScaleWidth = false;
    bool _childScaleHeight = false;
    bool _reverseArrangement = false;

private:
    using ChildSizes = LayoutUtility::Sizes;
    ChildSizes GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand) const;
    void PlaceChild(RectTransform* child, int axis, bool controlSize, float pos, float size, float scale);
    void SetChildrenAcrossLine(int axis, bool controlSize, bool forceExpand, bool useScale);
    void SetChildrenAlongLine(int axis, bool controlSize, bool forceExpand, bool useScale);
};
