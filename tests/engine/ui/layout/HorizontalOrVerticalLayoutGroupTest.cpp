/*
 * Checks how row and column groups share out their length, align children and report their own
 * size. The table test builds one group per case, gives it children with set sizes, weights and
 * scales, forces a rebuild and compares each child's place with the expected one. Two further
 * tests cover what a single group cannot show: rows nested in a column, whose sizes must be known
 * before the column can place them, and an inactive child.
 */
#include "LayoutTestSupport.h"

#include <engine/ui/layout/HorizontalLayoutGroup.h>
#include <engine/ui/layout/LayoutRebuilder.h>
#include <engine/ui/layout/LayoutUtility.h>
#include <engine/ui/layout/VerticalLayoutGroup.h>

#include <vector>

namespace {

// Sizes and weights one child asks for. The value -1 means that the child states nothing for that
// axis, which differs from asking for 0.
struct ChildSetup {
    Vector2 preferred;
    Vector2 flexible{-1, -1};
    Vector2 min{-1, -1};
    Vector2 scale{1, 1};
};

// Defaults give a controlled row without expansion, aligned to the upper left. Rows of the table
// have to name fields in this order.
struct LineCase {
    const char* name;
    bool vertical = false;
    Vector2 size{400, 100};
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Applied to width and height alike; the cases do not mix a controlled axis with an
    // uncontrolled one.
    bool controlSize = true;
    bool forceWidth = false;
    bool forceHeight = false;
    bool reverse = false;
    bool scaleWidth = false;
    std::vector<ChildSetup> children;
    // One entry per child, in sibling order even when the arrangement is reversed, since the check
    // indexes it by child.
    std::vector<Placed> expected;
    // Left, right, top, bottom. A 400 x 100 row keeps 370 x 80 inside, so the two standard
    // children, taking 50 + 8 + 70 = 128, leave a surplus of 242.
    RectOffset padding{10, 20, 5, 15};
    float spacing = 8;
};

// These two stay above CASES because the table copies them while it is being initialised, and
// globals in one source file are initialised from top to bottom.
const std::vector<ChildSetup> ROW{{{50, 30}}, {{70, 40}}};
const std::vector<ChildSetup> COLUMN{{{30, 50}}, {{40, 70}}};

// Row 400 x 100, padding l10 r20 t5 b15, spacing 8: the two children need
// 128 + 30 of padding along the row, 30 and 40 across it (80 inside).
const LineCase CASES[] = {
    {.name = "PreferredSizesFromTheTopLeft", .children = ROW, .expected = {{10, 5, 50, 30}, {68, 5, 70, 40}}},
    {.name = "MiddleCenterAlignsTheBlockAndEachChild",
     .alignment = TextAnchor::MiddleCenter,
     .children = ROW,
     .expected = {{131, 30, 50, 30}, {189, 25, 70, 40}}},
    {.name = "LowerRightAlignsToTheFarEdges",
     .alignment = TextAnchor::LowerRight,
     .children = ROW,
     .expected = {{252, 55, 50, 30}, {310, 45, 70, 40}}},
    {.name = "ForceExpandWidthSharesTheSurplusEqually",
     .forceWidth = true,
     .children = ROW,
     .expected = {{10, 5, 171, 30}, {189, 5, 191, 40}}},
    {.name = "ForceExpandHeightFillsTheLine",
     .forceHeight = true,
     .children = ROW,
     .expected = {{10, 5, 50, 80}, {68, 5, 70, 80}}},
    {.name = "FlexibleWeightsShareTheSurplus",
     .children = {{{50, 30}, {1, -1}}, {{70, 40}, {3, -1}}},
     .expected = {{10, 5, 110.5f, 30}, {128.5f, 5, 251.5f, 40}}},
    {.name = "ShortOfPreferredSizesShrinkTowardsMin",
     .size = {100, 100},
     .children = {{{60, 30}, {-1, -1}, {20, -1}}, {{80, 40}, {-1, -1}, {40, -1}}},
     .expected = {{0, 0, 40, 30}, {40, 0, 60, 40}},
     .padding = {},
     .spacing = 0},
    {.name = "ReverseArrangementPlacesTheLastChildFirst",
     .reverse = true,
     .children = ROW,
     .expected = {{88, 5, 50, 30}, {10, 5, 70, 40}}},
    {.name = "ChildScaleCountsTheDrawnSize",
     .scaleWidth = true,
     .children = {{{50, 30}, {-1, -1}, {-1, -1}, {2, 1}}, {{70, 40}}},
     .expected = {{10, 5, 100, 30}, {118, 5, 70, 40}}},
    {.name = "UncontrolledChildrenKeepTheirSizes",
     .controlSize = false,
     .children = ROW,
     .expected = {{10, 5, 50, 30}, {68, 5, 70, 40}}},
    {.name = "UncontrolledForceExpandCentresEachChildInItsShare",
     .alignment = TextAnchor::MiddleCenter,
     .controlSize = false,
     .forceWidth = true,
     .children = ROW,
     .expected = {{70.5f, 30, 50, 30}, {249.5f, 25, 70, 40}}},
    {.name = "ColumnFromTheTop",
     .vertical = true,
     .size = {100, 400},
     .children = COLUMN,
     .expected = {{10, 5, 30, 50}, {10, 63, 40, 70}}},
    {.name = "ColumnForceExpandHeightLowerRight",
     .vertical = true,
     .size = {100, 400},
     .alignment = TextAnchor::LowerRight,
     .forceHeight = true,
     .children = COLUMN,
     .expected = {{50, 5, 30, 176}, {40, 189, 40, 196}}},
};

// Surplus goes by weight: 1 and 3 split 242 into 60.5 and 181.5, giving widths 110.5 and 251.5. In
// a 100 wide row asking for 140 with a minimum of 60, each child gets (100 - 60) / (140 - 60) =
// half of the way from minimum to preferred: 40 and 60.
class LineLayout : public LayoutTest, public ::testing::WithParamInterface<LineCase> {};

// Returns the shared base, so that one test body can set up rows and columns through the same
// setters.
HorizontalOrVerticalLayoutGroup* AddLine(GameObject* go, bool vertical) {
    if (vertical) return go->AddComponent<VerticalLayoutGroup>();
    return go->AddComponent<HorizontalLayoutGroup>();
}

}  // namespace

TEST_P(LineLayout, PlacesAndSizesChildren) {
    const LineCase& c = GetParam();
    RectTransform* root = MakeRect("Group", nullptr, c.size);
    HorizontalOrVerticalLayoutGroup* group = AddLine(root->gameObject(), c.vertical);
    group->SetPadding(c.padding);
    group->SetSpacing(c.spacing);
    group->SetChildAlignment(c.alignment);
    group->SetChildControlWidth(c.controlSize);
    group->SetChildControlHeight(c.controlSize);
    group->SetChildForceExpandWidth(c.forceWidth);
    group->SetChildForceExpandHeight(c.forceHeight);
    group->SetReverseArrangement(c.reverse);
    // With this on, a child of 50 scaled by 2 takes 100 of the row, and the next one starts at 10
    // + 100 + 8 = 118.
    group->SetChildScaleWidth(c.scaleWidth);

    std::vector<RectTransform*> children;
    for (const ChildSetup& child : c.children) {
        SizedElement* e = MakeSized("Child" + std::to_string(children.size()), root, child.preferred);
        // Plain fields, written before the rebuild that reads them.
        e->flexW = child.flexible.x;
        e->flexH = child.flexible.y;
        e->minW = child.min.x;
        e->minH = child.min.y;
        RectTransform* rect = RectOf(e);
        rect->SetLocalScale({child.scale.x, child.scale.y, 1});
        // What an uncontrolled child is measured by.
        rect->SetSizeDelta(child.preferred);
        children.push_back(rect);
    }

    LayoutRebuilder::ForceRebuildLayoutImmediate(root);

    for (std::size_t i = 0; i < children.size(); ++i) {
        // Uncontrolled children keep their size inside an expanded share. Each gets 121 more, so
        // the first share is 171 wide and a child of 50 is centred at 10 + 60.5 = 70.5; the second
        // share starts at 189 and centres its 70 at 249.5.
        EXPECT_EQ(PlacedInParent(children[i]), c.expected[i]) << "child " << i;
        // Driven axes are anchored at the group's top-left corner.
        EXPECT_EQ(children[i]->anchorMin(), Vector2(0, 1));
        EXPECT_EQ(children[i]->anchorMax(), Vector2(0, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LineLayout, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A row's size comes from its cells and the column's from its rows, so sizes have to be gathered
// from the leaves up, and places then given from the root down.
TEST_F(LayoutTest, NestedRowsInAColumnAreSizedFromTheInsideOut) {
    RectTransform* root = MakeRect("Column", nullptr, {500, 500});
    auto* column = root->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetPadding({1, 2, 3, 4});
    std::vector<RectTransform*> cells;
    for (int row = 0; row < 2; ++row) {
        RectTransform* rowRect = MakeRect("Row" + std::to_string(row), root);
        auto* line = rowRect->gameObject()->AddComponent<HorizontalLayoutGroup>();
        line->SetSpacing(5);
        line->SetChildForceExpandWidth(false);
        line->SetChildForceExpandHeight(false);
        for (int i = 0; i < 2; ++i) {
            const Vector2 preferred{40.0f + 10.0f * static_cast<float>(row), 20.0f + 5.0f * static_cast<float>(i)};
            // Cells 0 and 1 belong to the first row, 2 and 3 to the second. Heights of 20 and 25
            // make the taller cell decide the row's height.
            cells.push_back(RectOf(MakeSized("Cell", rowRect, preferred)));
        }
    }

    LayoutRebuilder::ForceRebuildLayoutImmediate(root);

    // Rows: 40+5+40 = 85 x 25, then 50+5+50 = 105 x 25.
    EXPECT_EQ(PlacedInParent(dynamic_cast<RectTransform*>(cells[0]->parent())),
              (Placed{1, 3, 85, 25}));
    // The second row starts below the top padding, the first row and the gap: 3 + 25 + 10 = 38.
    EXPECT_EQ(PlacedInParent(dynamic_cast<RectTransform*>(cells[2]->parent())),
              (Placed{1, 38, 105, 25}));
    // Measured within its own row, hence 50 + 5 across and 0 down, without the column's padding.
    EXPECT_EQ(PlacedInParent(cells[3]), (Placed{55, 0, 50, 25}));
    // The widest row decides the width; heights add up.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(root), 1 + 105 + 2);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(root), 3 + 25 + 10 + 25 + 4);
}

TEST_F(LayoutTest, InactiveChildrenTakeNoPlace) {
    RectTransform* root = MakeRect("Row", nullptr, {300, 50});
    auto* row = root->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    RectTransform* a = RectOf(MakeSized("A", root, {30, 10}));
    RectTransform* hidden = RectOf(MakeSized("Hidden", root, {30, 10}));
    RectTransform* b = RectOf(MakeSized("B", root, {30, 10}));
    hidden->gameObject()->SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(root);

    EXPECT_EQ(row->rectChildren(), (std::vector<RectTransform*>{a, b}));
    // Right behind A, which is 30 wide. A hidden child that still held its place would push B to
    // 60.
    EXPECT_FLOAT_EQ(PlacedInParent(b).left, 30);
}
