#pragma once
#include <engine/ui/layout/GridLayoutGroup.h>

namespace Vantu::UI {

/// A grid whose last, incomplete line is aligned on its own by the child
/// alignment (a last row of one cell sits centred under a centred grid),
/// and which, with a fixed column count, sizes itself to its cells: one
/// spacing beyond the last cell on each axis, plus the padding.
class ItemsGridLayoutGroup : public GridLayoutGroup {
public:
    /// Anchors every child at the top-left and gives it the cell size.
    void SetLayoutHorizontal() override;
    /// Sizes the group (fixed column count), then places every child.
    void SetLayoutVertical() override;

    const char* TypeName() const override { return "ItemsGridLayoutGroup"; }

private:
    void FitToCells(int childCount);
};

}  // namespace Vantu::UI
