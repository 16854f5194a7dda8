#pragma once
#include <engine/math/Vector2.h>
#include <engine/ui/layout/LayoutGroup.h>

/// Lays its children out in a grid of equal cells, filled line by line.
///
/// Every child gets the cell size. Lines run along `startAxis` (rows for
/// Horizontal, columns for Vertical), starting from `startCorner`. The cell
/// counts come from the constraint: a fixed number of columns or rows, or
/// as many as fit the group's rectangle (Flexible). The whole block of
/// cells is aligned inside the padding by childAlignment.
///
/// The horizontal pass only gives the children their anchors and size; the
/// vertical pass, when the group's width is final, places them on both
/// axes. A subclass may take over either pass; the helpers below are what
/// such a pass needs.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner value) { SetProperty(_startCorner, value); }
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis value) { SetProperty(_startAxis, value); }
    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 value) { SetProperty(_cellSize, value); }
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 value) { SetProperty(_spacing, value); }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint value) { SetProperty(_constraint, value); }
    /// At least 1.
    int constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GridLayoutGroup"; }

protected:
    struct CellCounts {
        int x = 1;
        int y = 1;
    };
    /// Cells per row (x) and per column (y) the constraint allows in the
    /// group's current rectangle; a flexible axis whose cell plus spacing is
    /// not positive holds any number.
    CellCounts GetCellCounts(int childCount) const;
    /// Anchors every child at the top-left and gives it the cell size.
    void SetCellSizes();
    /// Places every child in its cell (both axes).
    void SetCellPositions();

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

template <> struct EnumNames<GridLayoutGroup::Corner> {
    static constexpr std::pair<GridLayoutGroup::Corner, const char*> entries[] = {
        {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
        {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
        {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
        {GridLayoutGroup::Corner::LowerRight, "LowerRight"},
    };
};
template <> struct EnumNames<GridLayoutGroup::Axis> {
    static constexpr std::pair<GridLayoutGroup::Axis, const char*> entries[] = {
        {GridLayoutGroup::Axis::Horizontal, "Horizontal"},
        {GridLayoutGroup::Axis::Vertical, "Vertical"},
    };
};
template <> struct EnumNames<GridLayoutGroup::Constraint> {
    static constexpr std::pair<GridLayoutGroup::Constraint, const char*> entries[] = {
        {GridLayoutGroup::Constraint::Flexible, "Flexible"},
        {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
        {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"},
    };
};
