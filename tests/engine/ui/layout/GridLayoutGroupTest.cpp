/*
 * Checks where a grid group puts its cells and what size it reports, against positions worked out
 * by hand. MakeGrid builds a root with fixed metrics and its cells; a test then changes the
 * settings it is about, forces a rebuild and reads the outcome through PlacedInParent or
 * LayoutUtility. The placement cases share one parameterised body fed from a table. The last test
 * replaces the vertical pass in a subclass, to show that the base's helpers suffice to place cells
 * by hand.
 */
#include "LayoutTestSupport.h"

#include <engine/ui/layout/GridLayoutGroup.h>
#include <engine/ui/layout/LayoutRebuilder.h>
#include <engine/ui/layout/LayoutUtility.h>

#include <vector>

namespace {

using Corner = GridLayoutGroup::Corner;
using StartAxis = GridLayoutGroup::Axis;
using Constraint = GridLayoutGroup::Constraint;

// The defaults describe a plain three-column grid, so a table row names just what it changes.
// Designated initialisers have to follow the order of these fields: moving a field means
// reordering the rows that name it.
struct GridCase {
    const char* name;
    Corner corner = Corner::UpperLeft;
    StartAxis axis = StartAxis::Horizontal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::FixedColumnCount;
    // Columns or rows, as the constraint says. A flexible grid goes by the width instead: 250
    // leaves 240 inside the padding, and (240 + 10) / 110 gives two columns although the count
    // stays 3.
    int count = 3;
    float width = 400;
    // Top-left insets of children 0, 1, 3 and 6 of seven.
    Vector2 expected[4];
};

// 400 x 300, padding 5 all round, cells 100 x 50, spacing 10 x 20: columns
// start at 5, 115, 225 and rows at 5, 75, 145.
const GridCase CASES[] = {
    {.name = "RowsFromUpperLeft", .expected = {{5, 5}, {115, 5}, {5, 75}, {5, 145}}},
    {.name = "UpperRightMirrorsColumns", .corner = Corner::UpperRight, .expected = {{225, 5}, {115, 5}, {225, 75}, {225, 145}}},
    {.name = "LowerLeftMirrorsRows", .corner = Corner::LowerLeft, .expected = {{5, 145}, {115, 145}, {5, 75}, {5, 5}}},
    {.name = "LowerRightMirrorsBoth", .corner = Corner::LowerRight, .expected = {{225, 145}, {115, 145}, {225, 75}, {225, 5}}},
    {.name = "ColumnsFirst", .axis = StartAxis::Vertical, .expected = {{5, 5}, {5, 75}, {115, 5}, {225, 5}}},
    {.name = "ColumnsFirstFromLowerRight",
     .corner = Corner::LowerRight,
     .axis = StartAxis::Vertical,
     .expected = {{225, 145}, {225, 75}, {115, 145}, {5, 145}}},
    // The 320 x 190 block sits in the middle of the 390 x 290 inside.
    {.name = "MiddleCenterCentresTheBlock", .alignment = TextAnchor::MiddleCenter, .expected = {{40, 55}, {150, 55}, {40, 125}, {40, 195}}},
    {.name = "FlexibleFitsColumnsToTheWidth",
     .constraint = Constraint::Flexible,
     .width = 250,
     .expected = {{5, 5}, {115, 5}, {115, 75}, {5, 215}}},
    {.name = "FixedRowCountSpreadsColumns", .constraint = Constraint::FixedRowCount, .count = 2, .expected = {{5, 5}, {115, 5}, {335, 5}, {225, 75}}},
};

class GridLayout : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

// Appends the cells to out in sibling order, so an index into it is also the cell's place in the
// fill order. Constraint, corner and alignment are left to the caller.
GridLayoutGroup* MakeGrid(Vector2 size, int children, std::vector<RectTransform*>& out) {
    RectTransform* root = MakeRect("Grid", nullptr, size);
    auto* grid = root->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetPadding({5, 5, 5, 5});
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    // The 7 x 7 size matches no cell size used here, so a cell measured at 100 x 50 must have been
    // resized by the grid.
    for (int i = 0; i < children; ++i) out.push_back(MakeRect("Cell" + std::to_string(i), root, {7, 7}));
    return grid;
}

}  // namespace

TEST_P(GridLayout, PlacesCellsByCornerAxisAndConstraint) {
    const GridCase& c = GetParam();
    std::vector<RectTransform*> cells;
    GridLayoutGroup* grid = MakeGrid({c.width, 300}, 7, cells);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    grid->SetChildAlignment(c.alignment);
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);

    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());

    // With three columns, child 1 shows the step along a row, 3 the start of the second row and 6
    // the start of the third. Two fixed rows spread seven children over four columns: child 3 ends
    // the first row at 5 + 3 x 110 = 335, past the inside width, and child 6 is third in the
    // second row at 225.
    const int probes[] = {0, 1, 3, 6};
    for (int k = 0; k < 4; ++k) {
        const Placed placed = PlacedInParent(cells[static_cast<std::size_t>(probes[k])]);
        EXPECT_EQ(placed, (Placed{c.expected[k].x, c.expected[k].y, 100, 50})) << "child " << probes[k];
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GridLayout, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, GridReportsTheSizeOfItsCells) {
    std::vector<RectTransform*> cells;
    GridLayoutGroup* grid = MakeGrid({400, 300}, 7, cells);
    grid->SetConstraint(Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);

    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());

    // Three columns and three rows with the gaps between them and the padding.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(grid->rectTransform()), 330);
    // Fixed columns cannot be given up, so the minimum equals the preferred width: 3 x 100 + 2 x
    // 10 + 10 = 330. The height is 3 x 50 + 2 x 20 + 10 = 200.
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(grid->rectTransform()), 330);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(grid->rectTransform()), 200);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(grid->rectTransform()), 0);
}

TEST_F(LayoutTest, EmptyGridAndZeroCellsAreHarmless) {
    std::vector<RectTransform*> none;
    GridLayoutGroup* empty = MakeGrid({400, 300}, 0, none);
    empty->SetConstraint(Constraint::Flexible);
    LayoutRebuilder::ForceRebuildLayoutImmediate(empty->rectTransform());
    // No cells, no gaps: just the padding (one column at least across).
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(empty->rectTransform()), 10);
    // One 100 wide column plus 10 of padding, even with nothing to put in it.
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(empty->rectTransform()), 110);

    // A flexible grid of zero-sized cells holds any number on a line.
    std::vector<RectTransform*> cells;
    GridLayoutGroup* flat = MakeGrid({400, 300}, 3, cells);
    flat->SetConstraint(Constraint::Flexible);
    // Cell size and spacing both at zero make the step from cell to cell zero, so a column count
    // cannot come from dividing the width by it.
    flat->SetCellSize({0, 0});
    flat->SetSpacing({0, 0});
    flat->SetConstraintCount(0);
    LayoutRebuilder::ForceRebuildLayoutImmediate(flat->rectTransform());
    // The count of 0 set above is raised to 1, which keeps it usable as a divisor.
    EXPECT_EQ(flat->constraintCount(), 1);
    EXPECT_EQ(PlacedInParent(cells[2]), (Placed{5, 5, 0, 0}));
}

namespace {

// What a game grid does: keep the base's horizontal pass, place cells itself.
class DiagonalGrid : public GridLayoutGroup {
public:
    // Replaces the pass that would put cells in rows and columns. Both axes are set here, and the
    // horizontal step serves for both, so cell i lies i steps across and i steps down.
    void SetLayoutVertical() override {
        const float step = cellSize().x + spacing().x;
        const auto& children = rectChildren();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // The start offset brings in padding and alignment across; the vertical position below
            // starts from the bare top edge.
            const float at = GetStartOffset(0, cellSize().x) + step * static_cast<float>(i);
            SetChildAlongAxis(children[i], 0, at, cellSize().x);
            SetChildAlongAxis(children[i], 1, step * static_cast<float>(i), cellSize().y);
        }
    }
};

}  // namespace

TEST_F(LayoutTest, GridSubclassCanPlaceCellsItself) {
    RectTransform* root = MakeRect("Grid", nullptr, {400, 400});
    auto* grid = root->gameObject()->AddComponent<DiagonalGrid>();
    grid->SetCellSize({40, 40});
    grid->SetSpacing({10, 10});
    RectTransform* a = MakeRect("A", root);
    RectTransform* b = MakeRect("B", root);

    LayoutRebuilder::ForceRebuildLayoutImmediate(root);

    EXPECT_EQ(PlacedInParent(a), (Placed{0, 0, 40, 40}));
    // The step is 40 + 10 = 50, and with no padding set the offset is 0, so the second cell lands
    // at 50, 50.
    EXPECT_EQ(PlacedInParent(b), (Placed{50, 50, 40, 40}));
}
