/*
 * Arranges a column by forwarding each of the four layout steps to the shared base with its axis,
 * passing `true` for both axes.
 */
#pragma once
#include <engine/ui/layout/HorizontalOrVerticalLayoutGroup.h>

/// Lays its children out in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        // The base step runs here only, ahead of the first axis calculation.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

    const char* TypeName() const override { return "VerticalLayoutGroup"; }
};
