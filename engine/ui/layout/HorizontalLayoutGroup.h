/*
 * Binds the shared line layout to a row: each pass hands over its axis with isVertical false, so
 * axis 0 runs along the line and axis 1 across it.
 */
#pragma once
#include <engine/ui/layout/HorizontalOrVerticalLayoutGroup.h>

/// Lays its children out in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        // The base step belongs to the horizontal pass only and comes before the children are
        // measured.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

    const char* TypeName() const override { return "HorizontalLayoutGroup"; }
};
