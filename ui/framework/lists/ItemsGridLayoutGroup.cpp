/*
 * Places cells line by line, where a line is a row or a column depending on the start axis. The
 * horizontal pass only sets cell sizes; the vertical pass does the rest: it fits the group if the
 * column count is fixed, derives the block's dimensions, and positions each child. The last line
 * gets its own start offset and its own mirroring.
 */
#include "ui/framework/lists/ItemsGridLayoutGroup.h"

#include <algorithm>

namespace Vantu::UI {
namespace {

// Rounds up: 7 cells at 3 per line need 3 lines. A line size of 0 or less yields 0 instead of
// dividing.
int CeilDiv(int count, int per) { return per <= 0 ? 0 : count / per + (count % per > 0 ? 1 : 0); }

// Spacing lies only between cells: 3 cells of 100 with spacing 10 measure 320.
float LineLength(int cells, float cell, float spacing) {
    return static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing;
}

}  // namespace

void ItemsGridLayoutGroup::SetLayoutHorizontal() { SetCellSizes(); }

void ItemsGridLayoutGroup::FitToCells(int childCount) {
    ::RectTransform* self = rectTransform();
    if (self == nullptr) return;
    const int columns = std::min(childCount, _constraintCount);
    // With no children this still counts one row, so an empty group keeps one cell's height while
    // its width shrinks to the padding.
    const int rows = childCount > _constraintCount ? CeilDiv(childCount, _constraintCount) : 1;
    self->SetSizeWithCurrentAnchors(
        ::RectTransform::Axis::Horizontal,
        (_cellSize.x + _spacing.x) * static_cast<float>(columns) + static_cast<float>(_padding.horizontal()));
    self->SetSizeWithCurrentAnchors(
        ::RectTransform::Axis::Vertical,
        (_cellSize.y + _spacing.y) * static_cast<float>(rows) + static_cast<float>(_padding.vertical()));
}

void ItemsGridLayoutGroup::SetLayoutVertical() {
    const std::vector<::RectTransform*>& children = rectChildren();
    const int n = static_cast<int>(children.size());
    // Comes before the empty check so that an empty group is sized too, and before the start
    // offsets because they depend on the group's size.
    if (_constraint == Constraint::FixedColumnCount) FitToCells(n);
    if (n == 0) return;

    const CellCounts counts = GetCellCounts(n);
    const bool rowsFirst = _startAxis == Axis::Horizontal;
    // At least 1, because the line arithmetic below divides by it.
    const int perLine = std::max(1, rowsFirst ? counts.x : counts.y);
    const int alongLine = std::clamp(std::min(perLine, n), 1, n);
    const int acrossLines = std::max(1, std::min(rowsFirst ? counts.y : counts.x, CeilDiv(n, perLine)));
    const int columns = rowsFirst ? alongLine : acrossLines;
    const int rows = rowsFirst ? acrossLines : alongLine;

    const Vector2 start{GetStartOffset(0, LineLength(columns, _cellSize.x, _spacing.x)),
                        GetStartOffset(1, LineLength(rows, _cellSize.y, _spacing.y))};

    // The last line holds what is left over and is aligned as a line of its own.
    const int lastLine = (n - 1) / perLine;
    // A remainder of 0 means a full last line: 7 cells at 3 per line leave 1, while 6 leave 3.
    const int lastLineCells = n % perLine == 0 ? perLine : n % perLine;
    const int lineAxis = rowsFirst ? 0 : 1;
    // In a centred group 330 wide without padding, a row of three 100-wide cells with spacing 10
    // starts at 5, and a last row of one cell starts at 115.
    const float lastLineStart =
        GetStartOffset(lineAxis, LineLength(lastLineCells, _cellSize[lineAxis], _spacing[lineAxis]));

    const int corner = static_cast<int>(_startCorner);
    // The corner's value works as two bits: the low one mirrors columns, the high one rows, so 3
    // mirrors both.
    const bool mirrorColumns = corner % 2 == 1;
    const bool mirrorRows = corner / 2 == 1;
    for (int i = 0; i < n; ++i) {
        const int line = i / perLine;
        const int inLine = i % perLine;
        const bool onLastLine = line == lastLine;
        int column = rowsFirst ? inLine : line;
        int row = rowsFirst ? line : inLine;
        // Along the line a mirrored corner fills from the far end of the line
        // itself: mirrored against the whole block, a short last line that
        // has its own start offset would reach past the group's far edge.
        const int columnsHere = rowsFirst && onLastLine ? lastLineCells : columns;
        const int rowsHere = !rowsFirst && onLastLine ? lastLineCells : rows;
        // In a row of three, column 0 becomes 2; in a last row of one it stays 0.
        if (mirrorColumns) column = columnsHere - 1 - column;
        if (mirrorRows) row = rowsHere - 1 - row;
        // Only the axis along the line takes the last line's start; across lines that line stays
        // in step with the block.
        const float startX = onLastLine && rowsFirst ? lastLineStart : start.x;
        const float startY = onLastLine && !rowsFirst ? lastLineStart : start.y;
        ::RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (_cellSize.x + _spacing.x) * static_cast<float>(column), _cellSize.x);
        SetChildAlongAxis(child, 1, startY + (_cellSize.y + _spacing.y) * static_cast<float>(row), _cellSize.y);
    }
}

}  // namespace Vantu::UI
