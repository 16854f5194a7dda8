/*
 * Checks how several layout elements on one object are resolved into one value, and how
 * LayoutElement steers a child inside a row. The table test asks LayoutUtility directly, with no
 * group or rebuild involved. The other two go through a real row, one by forcing a rebuild and one
 * by stepping the world, which also shows that changing the ignore flag marks the layout by
 * itself.
 */
#include "LayoutTestSupport.h"

#include <engine/loop/World.h>
#include <engine/ui/layout/HorizontalLayoutGroup.h>
#include <engine/ui/layout/LayoutElement.h>
#include <engine/ui/layout/LayoutRebuilder.h>
#include <engine/ui/layout/LayoutUtility.h>

#include <vector>

namespace {

// What one element on the object says. A preferredWidth of -1 is no opinion, so the next lower
// priority is asked.
struct Opinion {
    int priority;
    float preferredWidth;
    bool enabled = true;
};

struct PropertyCase {
    const char* name;
    std::vector<Opinion> opinions;
    // Given to each element of the case. The preferred answer is the larger of the two resolved
    // values: 50 with a minimum of 80 answers 80.
    float minWidth;
    float expectedPreferred;
};

const PropertyCase CASES[] = {
    {"NoElementsAnswerZero", {}, -1, 0},
    {"OneOpinion", {{0, 50}}, -1, 50},
    {"PreferredIsNeverBelowMin", {{0, 50}}, 80, 80},
    {"HigherPriorityWinsEvenWhenSmaller", {{0, 100}, {1, 30}}, -1, 30},
    {"HigherPriorityWithoutOpinionFallsBack", {{0, 100}, {1, -1}}, -1, 100},
    {"EqualPriorityTakesTheLargest", {{0, 100}, {0, 130}}, -1, 130},
    {"DisabledElementsHaveNoSay", {{0, 100}, {1, 30, false}}, -1, 100},
};

class LayoutProperties : public LayoutTest, public ::testing::WithParamInterface<PropertyCase> {};

}  // namespace

TEST_P(LayoutProperties, ResolveByPriorityThenSize) {
    const PropertyCase& c = GetParam();
    RectTransform* rect = MakeRect("Item", nullptr);
    for (const Opinion& o : c.opinions) {
        // All elements sit on the same object, since priority settles rivalry between components
        // and not between children.
        auto* e = rect->gameObject()->AddComponent<SizedElement>();
        e->priority = o.priority;
        e->prefW = o.preferredWidth;
        e->minW = c.minWidth;
        e->SetEnabled(o.enabled);
    }
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), c.expectedPreferred);
    // No element sets a flexible width, and unset resolves to 0 rather than to the -1 stored in
    // the fields.
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rect), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutProperties, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, LayoutElementOverridesOnlyTheValuesItSets) {
    RectTransform* root = MakeRect("Row", nullptr, {400, 100});
    auto* row = root->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    SizedElement* fixed = MakeSized("Fixed", root, {50, 30});
    auto* wide = fixed->gameObject()->AddComponent<LayoutElement>();
    // The height stays unset, so the 30 of the element beside it still counts.
    wide->SetPreferredWidth(120);
    SizedElement* stretchy = MakeSized("Stretchy", root, {50, 30});
    stretchy->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);

    LayoutRebuilder::ForceRebuildLayoutImmediate(root);

    // Its own height is left to the graphic; the rest of the row goes to the flexible one.
    EXPECT_EQ(PlacedInParent(RectOf(fixed)), (Placed{0, 0, 120, 30}));
    // The preferred widths take 120 + 50 = 170 of 400. The one flexible child receives all of the
    // remaining 230 and ends up 50 + 230 = 280 wide.
    EXPECT_EQ(PlacedInParent(RectOf(stretchy)), (Placed{120, 0, 280, 30}));
}

TEST_F(LayoutTest, IgnoredChildKeepsItsRectAndLeavesNoGap) {
    RectTransform* root = MakeRect("Row", nullptr, {400, 100});
    root->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpandWidth(false);
    RectTransform* badge = RectOf(MakeSized("Badge", root, {50, 30}));
    auto* ignorer = badge->gameObject()->AddComponent<LayoutElement>();
    ignorer->SetIgnoreLayout(true);
    badge->SetAnchoredPosition({7, 9});
    RectTransform* next = RectOf(MakeSized("Next", root, {60, 30}));
    // Taken before the layout runs, because a group moves the anchors of the children it drives to
    // its top-left corner.
    const Vector2 badgeAnchorMin = badge->anchorMin();

    World::Step();

    EXPECT_EQ(badge->anchoredPosition(), Vector2(7, 9));
    EXPECT_EQ(badge->anchorMin(), badgeAnchorMin);
    // At 0 and not at 50: the ignored badge ahead of it takes no width from the row.
    EXPECT_FLOAT_EQ(PlacedInParent(next).left, 0);

    // Taking part again re-flows the row at the next frame's layout.
    ignorer->SetIgnoreLayout(false);
    World::Step();
    EXPECT_FLOAT_EQ(PlacedInParent(badge).left, 0);
    EXPECT_FLOAT_EQ(PlacedInParent(next).left, 50);
}
