/*
 * Measures and places children in a grid of equal cells. The two Calculate passes turn the child
 * count and the constraint into the size the group asks for; the two Set passes then write
 * anchors, sizes and positions. The vertical measurement of a flexible grid reads the group's
 * current width, so the horizontal layout has to be done before it. Positions come from a line
 * index and a place within the line, which are then mirrored for the chosen corner.
 */
#include <engine/ui/layout/GridLayoutGroup.h>

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Rounds up: 7 children at 3 per line give 3 lines. Adding per - 1 before dividing would overflow
// when per is INT_MAX, which FittingCells can return.
int CeilDiv(int count, int per) { return per <= 0 ? 0 : count / per + (count % per > 0 ? 1 : 0); }

// How many cells of `cell` with `spacing` between them fit in `available`;
// the small allowance keeps an exact fit from being lost to rounding.
int FittingCells(float available, float cell, float spacing) {
    // A step of zero or less would make the division below meaningless.
    if (cell + spacing <= 0.0f) return INT_MAX;
    // The last cell needs no gap after it, hence the extra spacing: 320 available with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. A group too small for one cell still gets one.
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}

// Padding plus `count` cells with the gaps between them (none without cells).
float BlockSize(int padding, float cell, float spacing, int count) {
    const float cells = static_cast<float>(count);
    // Padding 20 and 3 cells of 100 with gaps of 10 give 20 + 300 + 20 = 340. With no cells the
    // max stops a negative gap from eating into the padding.
    return static_cast<float>(padding) + cells * cell + std::max(0.0f, cells - 1.0f) * spacing;
}

}  // namespace

// At least 1, since the count is used as a divisor for lines and cells.
void GridLayoutGroup::SetConstraintCount(int value) { SetProperty(_constraintCount, std::max(1, value)); }

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        // 7 children in 3 rows need 3 columns.
        minColumns = preferredColumns = CeilDiv(n, _constraintCount);
    } else {
        // Unconstrained, a grid would rather be square.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // A fixed count makes min and preferred equal. A flexible grid can go down to one column but
    // prefers the rounded-up square root: 5 children ask for 3.
    SetLayoutInputForAxis(BlockSize(_padding.horizontal(), _cellSize.x, _spacing.x, minColumns),
                          BlockSize(_padding.horizontal(), _cellSize.x, _spacing.x, preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        // All the fixed rows are counted, even when the children fill fewer.
        rows = _constraintCount;
    } else {
        // The width is final by now: as many rows as the columns that fit need.
        const float width = rectTransform() != nullptr ? rectTransform()->rect().width : 0.0f;
        const int columns =
            FittingCells(width - static_cast<float>(_padding.horizontal()), _cellSize.x, _spacing.x);
        // An inner width of 320 fits 3 cells of 100 with gaps of 10, so 7 children take 3 rows.
        rows = CeilDiv(n, columns);
    }
    const float space = BlockSize(_padding.vertical(), _cellSize.y, _spacing.y, rows);
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

// With a fixed count the other axis stays at 1 until the children outgrow one line. The flexible
// counts depend on the rectangle alone, not on the number of children.
GridLayoutGroup::CellCounts GridLayoutGroup::GetCellCounts(int childCount) const {
    CellCounts counts;
    if (_constraint == Constraint::FixedColumnCount) {
        counts.x = _constraintCount;
        if (childCount > counts.x) counts.y = CeilDiv(childCount, counts.x);
    } else if (_constraint == Constraint::FixedRowCount) {
        counts.y = _constraintCount;
        if (childCount > counts.y) counts.x = CeilDiv(childCount, counts.y);
    } else {
        const Vector2 size = rectTransform() != nullptr ? rectTransform()->rect().size() : Vector2{};
        counts.x = FittingCells(size.x - static_cast<float>(_padding.horizontal()), _cellSize.x, _spacing.x);
        counts.y = FittingCells(size.y - static_cast<float>(_padding.vertical()), _cellSize.y, _spacing.y);
    }
    return counts;
}

void GridLayoutGroup::SetCellSizes() {
    // Positions wait for the vertical pass, when the group's size is final.
    for (RectTransform* child : rectChildren()) {
        // With both anchors on one point, the size delta is the child's whole size.
        child->SetAnchorMin(Vector2::up());
        child->SetAnchorMax(Vector2::up());
        child->SetSizeDelta(_cellSize);
    }
}

void GridLayoutGroup::SetCellPositions() {
    const std::vector<RectTransform*>& children = rectChildren();
    const int n = static_cast<int>(children.size());
    // Also keeps the clamp to the range 1..n below valid.
    if (n == 0) return;
    const CellCounts counts = GetCellCounts(n);
    const bool rowsFirst = _startAxis == Axis::Horizontal;
    const int cellsPerLine = rowsFirst ? counts.x : counts.y;
    const int lines = CeilDiv(n, cellsPerLine);
    // Only cells in use count towards the block that gets aligned: 3 children in a grid of 5
    // columns make a block 3 wide.
    const int alongLine = std::clamp(cellsPerLine, 1, n);
    // When more lines are needed than fit, the block is measured by those that fit and the
    // remaining lines run past its edge.
    const int acrossLines = std::clamp(rowsFirst ? counts.y : counts.x, 1, std::max(1, lines));
    const int columns = rowsFirst ? alongLine : acrossLines;
    const int rows = rowsFirst ? acrossLines : alongLine;

    const Vector2 required{BlockSize(0, _cellSize.x, _spacing.x, columns), BlockSize(0, _cellSize.y, _spacing.y, rows)};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    const int corner = static_cast<int>(_startCorner);
    // The low bit of the corner means right and the next one means lower, so LowerRight (3)
    // mirrors both axes. The enum values must keep this pattern.
    const bool mirrorColumns = corner % 2 == 1;
    const bool mirrorRows = corner / 2 == 1;

    for (int i = 0; i < n; ++i) {
        // With 3 cells per row, child 4 lands in column 1 of row 1; mirrored over 3 columns,
        // column 0 becomes 2.
        int column = rowsFirst ? i % cellsPerLine : i / cellsPerLine;
        int row = rowsFirst ? i / cellsPerLine : i % cellsPerLine;
        if (mirrorColumns) column = columns - 1 - column;
        if (mirrorRows) row = rows - 1 - row;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row), _cellSize.y);
    }
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellSizes(); }

void GridLayoutGroup::SetLayoutVertical() { SetCellPositions(); }

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    Visit(v, "startCorner", _startCorner);
    Visit(v, "startAxis", _startAxis);
    Visit(v, "cellSize", _cellSize);
    Visit(v, "spacing", _spacing);
    Visit(v, "constraint", _constraint);
    Visit(v, "constraintCount", _constraintCount);
    // Loading bypasses SetConstraintCount, so its lower limit is applied again.
    if (v.reading()) _constraintCount = std::max(1, _constraintCount);
}
