/*
 * Measures and places children in a single row or column, with one code path for both.
 * CalcAlongAxis adds up the children's min, preferred and flexible sizes and stores the totals;
 * SetChildrenAlongAxis later shares out the real size using those totals. Along the line, sizes
 * add up and children follow one another; across it, the largest child counts and each is placed
 * on its own. Both stages read child sizes through GetChildSizes, which keeps the measurement and
 * the placement in agreement.
 */
#include <engine/ui/layout/HorizontalOrVerticalLayoutGroup.h>

#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform* child, int axis, bool controlSize, bool forceExpand) const {
    ChildSizes sizes;
    if (controlSize) {
        sizes = LayoutUtility::GetLayoutSizes(child, axis);
    } else {
        // An uncontrolled child is taken at the size it has.
        sizes.min = child->sizeDelta()[axis];
        // Equal min and preferred sizes mean that such a child gives up no room when space is
        // short.
        sizes.preferred = sizes.min;
    }
    // Raises the flexible size to at least 1, so a child that asks for no extra room still gets a
    // share; a larger value is kept.
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool useScale = axis == 0 ? _childScaleWidth : _childScaleHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    // True when the axis is not the one the children follow: a row (isVertical false) is across on
    // axis 1, a column on axis 0.
    const bool acrossLine = isVertical != (axis == 1);

    // Starting from the padding makes an empty group report just its padding.
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    const std::vector<RectTransform*>& children = rectChildren();
    for (const RectTransform* child : children) {
        ChildSizes sizes = GetChildSizes(child, axis, controlSize, forceExpand);
        if (useScale) {
            const float scale = child->localScale()[axis];
            sizes.min *= scale;
            sizes.preferred *= scale;
            // The flexible size is scaled too, because placement multiplies each child's share by
            // its scale; this way the shares add up to exactly the surplus.
            sizes.flexible *= scale;
        }
        if (acrossLine) {
            // Across the line the children lie side by side, so the largest one sets the
            // thickness.
            totalMin = std::max(totalMin, sizes.min + padding);
            totalPreferred = std::max(totalPreferred, sizes.preferred + padding);
            totalFlexible = std::max(totalFlexible, sizes.flexible);
        } else {
            totalMin += sizes.min + _spacing;
            totalPreferred += sizes.preferred + _spacing;
            totalFlexible += sizes.flexible;
        }
    }
    if (!acrossLine && !children.empty()) {
        // n children have n - 1 gaps.
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred from falling below min, since the shrinking step in SetChildrenAlongLine
    // divides by their difference.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Puts a child into the room from pos of length size. A controlled child is resized to that room;
// any other child is only moved within it.
void HorizontalOrVerticalLayoutGroup::PlaceChild(RectTransform* child, int axis, bool controlSize, float pos,
                                                 float size, float scale) {
    if (controlSize) {
        SetChildAlongAxisWithScale(child, axis, pos, size, scale);
        return;
    }
    // The child keeps its size and sits inside the room it was given by the alignment.
    const float offsetInCell = (size - child->sizeDelta()[axis]) * GetAlignmentOnAxis(axis);
    SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAcrossLine(int axis, bool controlSize, bool forceExpand,
                                                            bool useScale) {
    const float size = rectTransform()->rect().size()[axis];
    // With size 100 and padding 20 the inner size is 80: a child preferring 50 gets 50, a flexible
    // one gets 80, and one with a min of 90 gets 90 and sticks out of the padding.
    const float innerSize = size - static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    for (RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(child, axis, controlSize, forceExpand);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        // Flexible children fill the line's thickness; others keep their preferred size.
        const float required = Mathf::Clamp(innerSize, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
        // The offset is worked out from the scaled size, which is the room the child really
        // covers, while PlaceChild takes the unscaled size and the scale separately.
        const float start = GetStartOffsetIn(size, axis, required * scale);
        PlaceChild(child, axis, controlSize, start, required, scale);
    }
}

// Relies on the totals CalcAlongAxis stored for this axis, so measuring must come before placing.
// Changing how either one counts spacing, padding or scale means changing the other.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongLine(int axis, bool controlSize, bool forceExpand,
                                                           bool useScale) {
    const float size = rectTransform()->rect().size()[axis];
    const float totalMin = GetTotalMinSize(axis);
    const float totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    const float padding = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());

    float pos = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            // Nobody wants the surplus, so the children are aligned as one block. The padding is
            // taken off because the offset is asked for the content alone, as it is across the
            // line.
            pos = GetStartOffsetIn(size, axis, totalPreferred - padding);
        } else if (totalFlexible > 0.0f) {
            // With 400 available, 300 preferred and flexible sizes 1 and 3, the factor is 100 / 4
            // = 25 and the children grow by 25 and 75.
            flexibleMultiplier = surplus / totalFlexible;
        }
    }
    // Short of the preferred total, sizes shrink from preferred towards min.
    float minMaxLerp = 0.0f;
    // With min 100, preferred 300 and 200 available the factor is 0.5, so a child with min 40 and
    // preferred 120 gets 80. Above the preferred total it stays at 1, and below the min total at
    // 0, where the children overflow. Equal totals skip the division by zero.
    if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));

    const std::vector<RectTransform*>& children = rectChildren();
    const int count = static_cast<int>(children.size());
    for (int k = 0; k < count; ++k) {
        // Reversing changes only which child comes next; positions still grow from the same
        // starting edge.
        RectTransform* child = children[static_cast<std::size_t>(_reverseArrangement ? count - 1 - k : k)];
        const ChildSizes sizes = GetChildSizes(child, axis, controlSize, forceExpand);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(sizes.min, sizes.preferred, minMaxLerp);
        childSize += sizes.flexible * flexibleMultiplier;
        PlaceChild(child, axis, controlSize, pos, childSize, scale);
        // Moves on by the scaled size, just as the totals were measured.
        pos += childSize * scale + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    // The placement helpers use the rectangle without testing it again.
    if (rectTransform() == nullptr) return;
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool useScale = axis == 0 ? _childScaleWidth : _childScaleHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    // The same test as in CalcAlongAxis, so each axis is placed by the rule it was measured with.
    if (isVertical != (axis == 1)) {
        SetChildrenAcrossLine(axis, controlSize, forceExpand, useScale);
    } else {
        SetChildrenAlongLine(axis, controlSize, forceExpand, useScale);
    }
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    // The strings are the names the fields go by in the data, so renaming one cuts it off from
    // data already written.
    Visit(v, "spacing", _spacing);
    Visit(v, "childForceExpandWidth", _childForceExpandWidth);
    Visit(v, "childForceExpandHeight", _childForceExpandHeight);
    Visit(v, "childControlWidth", _childControlWidth);
    Visit(v, "childControlHeight", _childControlHeight);
    Visit(v, "childScaleWidth", _childScaleWidth);
    Visit(v, "childScaleHeight", _childScaleHeight);
    Visit(v, "reverseArrangement", _reverseArrangement);
}
