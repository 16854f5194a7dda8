/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle, and how that
 * rectangle reacts to resizing, moving, reparenting, rotation and scale. Tests hang their elements
 * below one 400 x 200 parent centred on the world origin, so expected world numbers can be worked
 * out by hand from its edges at -200, 200, -100 and 100. Changes of size are heard in two ways,
 * through a listener component on the object and through a static hook that the fixture clears
 * after each test.
 */
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/math/Quaternion.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/WorldTest.h"

using namespace UIVisuals;

namespace {

// Counts the callbacks its own object receives; a test that wants a second count sets calls back
// to zero itself.
class DimensionsProbe : public Behaviour, public IRectTransformDimensionsListener {
public:
    int calls = 0;
    void OnRectTransformDimensionsChange() override { ++calls; }
};

class RectTransforms : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A 400 x 200 parent centred on its pivot: its rect is (-200, -100) to (200, 100).
        parent = MakeRect(nullptr, "Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    }
    void TearDown() override {
        // The hook is static and outlives the test, while the lambda put there captures a local
        // vector by reference. Clearing it before the world is torn down keeps a late size change
        // from writing to a vector that is gone.
        RectTransform::onDimensionsChanged = nullptr;
        WorldTest::TearDown();
    }
    RectTransform* parent = nullptr;
};

// Index runs from 0 to 3, counter-clockwise from the viewer's bottom-left by way of top-left; z is
// dropped.
Vector2 Corner(const RectTransform* rt, int index) {
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    return {corners[index].x, corners[index].y};
}

}  // namespace

TEST_F(RectTransforms, AnchorsPivotAndSizePlaceTheRectInsideItsParent) {
    // The expected rect is measured from the element's own pivot, while local is where that pivot
    // lands relative to the parent's pivot.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect rect;
        Vector2 local;
    };
    // Size is the anchor span plus sizeDelta, and the pivot's place is its anchor reference plus
    // anchoredPosition. For the top edge row that gives width 400 + 0 and height 0 + 30; the
    // reference point is (0, 100), so the pivot lands at (0, 90), and with a pivot at the top the
    // rect reaches from -30 to 0.
    const Case cases[] = {
        {"point at the centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
        {"point at the lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
        {"stretched both ways", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {0, 0}},
        {"stretched along the top edge", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 30}, {-200, -30, 400, 30}, {0, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt =
            MakeRect(parent, c.name, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        ExpectRectNear(rt->rect(), c.rect);
        EXPECT_NEAR(rt->localPosition().x, c.local.x, 1e-3f);
        EXPECT_NEAR(rt->localPosition().y, c.local.y, 1e-3f);
        // Corners: bottom-left, top-left, top-right, bottom-right, in the parent's space here.
        Vector2 bottomLeft = c.local + c.rect.min();
        EXPECT_NEAR(Corner(rt, 0).x, bottomLeft.x, 1e-3f);
        EXPECT_NEAR(Corner(rt, 0).y, bottomLeft.y, 1e-3f);
        EXPECT_NEAR(Corner(rt, 2).x, bottomLeft.x + c.rect.width, 1e-3f);
        EXPECT_NEAR(Corner(rt, 1).y, bottomLeft.y + c.rect.height, 1e-3f);
        EXPECT_NEAR(Corner(rt, 3).x, bottomLeft.x + c.rect.width, 1e-3f);
        EXPECT_NEAR(Corner(rt, 3).y, bottomLeft.y, 1e-3f);
    }
}

TEST_F(RectTransforms, OffsetsAreTheCornersDistancesFromTheirAnchors) {
    RectTransform* rt = MakeRect(parent, "Stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40});
    // A size delta of -20 shared evenly by a centred pivot moves the left edge 10 in and the right
    // edge 10 back, hence the opposite signs.
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-10, -20));

    rt->SetOffsetMin({5, 6});
    rt->SetOffsetMax({-7, -8});
    // The minimum is read again after the maximum was written: moving one corner must leave the
    // other where it was.
    EXPECT_EQ(rt->offsetMin(), Vector2(5, 6));
    EXPECT_EQ(rt->offsetMax(), Vector2(-7, -8));
    // The parent's edges plus the offsets: -200 + 5, -100 + 6, 200 - 7 and 100 - 8.
    ExpectRectNear(rt->worldRect(), Rect::MinMaxRect(-195, -94, 193, 92));
}

TEST_F(RectTransforms, SizeAndEdgeHelpersKeepTheAnchorsTheyPromise) {
    RectTransform* stretched = MakeRect(parent, "Stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    // The anchors already span 400, so a width of 300 has to be stored as a size delta of -100.
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(stretched->anchorMax(), Vector2(1, 1));
    EXPECT_FLOAT_EQ(stretched->sizeDelta().x, -100);
    EXPECT_FLOAT_EQ(stretched->rect().width, 300);

    RectTransform* bar = MakeRect(parent, "Bar", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 10});
    // Each call settles one axis. Top puts the upper edge at 100 - 10 = 90 and the lower at 40;
    // Left puts x at -200 + 20 = -180, running to -100.
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 80);
    ExpectRectNear(bar->worldRect(), Rect::MinMaxRect(-180, 40, -100, 90));
    // The opposite edges replace both earlier placements: x ends at 200 and starts at 150, y
    // starts at -100 + 5 = -95 and ends at -75.
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 0, 50);
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 5, 20);
    ExpectRectNear(bar->worldRect(), Rect::MinMaxRect(150, -95, 200, -75));
}

TEST_F(RectTransforms, ChildrenFollowTheirParentsRectAndHearOfIt) {
    RectTransform* panel = MakeRect(parent, "Panel", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20});
    RectTransform* fill = MakeRect(panel, "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
    RectTransform* badge = MakeRect(panel, "Badge", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 30});
    auto* probe = fill->gameObject()->AddComponent<DimensionsProbe>();
    std::vector<std::string> heard;
    // Installed after the rects are made, so the list holds only what the resize below causes.
    RectTransform::onDimensionsChanged = [&heard](RectTransform* rt) { heard.push_back(rt->name()); };

    // The parent now reaches from (-300, -150) to (300, 150). The panel loses 10 on each side, and
    // the fill, two levels down, takes the panel's new rect.
    parent->SetSizeDelta({600, 300});

    ExpectRectNear(fill->worldRect(), Rect::MinMaxRect(-290, -140, 290, 140));
    // A corner-anchored child keeps its corner: the top-right of the panel.
    ExpectRectNear(badge->worldRect(), Rect::MinMaxRect(260, 110, 290, 140));
    EXPECT_EQ(probe->calls, 1);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Fill"), heard.end());
    // The badge's size did not change, so it is not reported.
    EXPECT_EQ(std::find(heard.begin(), heard.end(), "Badge"), heard.end());

    probe->calls = 0;
    panel->SetAnchoredPosition({5, 5});  // a move is no change of dimensions
    EXPECT_EQ(probe->calls, 0);
}

TEST_F(RectTransforms, BothAnchorsMoveAPinnedElementInOneStep) {
    RectTransform* pinned = MakeRect(parent, "Pinned", {0.5f, 0.5f}, {0.5f, 0.5f}, {.5f, .5f}, {0, 0}, {40, 20});
    RectTransform* twin = MakeRect(parent, "Twin", {0.5f, 0.5f}, {0.5f, 0.5f}, {.5f, .5f}, {0, 0}, {40, 20});
    auto* probe = pinned->gameObject()->AddComponent<DimensionsProbe>();

    // On the 400 x 200 parent the anchor point is (-200 + 100, -100 + 150) = (-100, 50), and the
    // 40 x 20 rect is centred there because the anchored position stays zero.
    pinned->SetAnchors({0.25f, 0.75f}, {0.25f, 0.75f});
    // The twin takes the same way in two calls and serves as the reference for the final place.
    twin->SetAnchorMin({0.25f, 0.75f});
    twin->SetAnchorMax({0.25f, 0.75f});

    ExpectRectNear(pinned->worldRect(), twin->worldRect());
    ExpectRectNear(pinned->worldRect(), Rect::MinMaxRect(-120, 40, -80, 60));
    // The two setters pass through a stretched rect on the way; both at once never change its size.
    EXPECT_EQ(probe->calls, 0);
}

TEST_F(RectTransforms, WritingLocalPositionMovesTheAnchoredPosition) {
    RectTransform* rt = MakeRect(parent, "Moved", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50});
    // The anchor is the parent's corner at (-200, -100), so the local place (-150, -50) reads back
    // as an anchored position of (50, 50). Depth has no anchored counterpart and is kept as
    // written.
    rt->SetLocalPosition({-150, -50, 3});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 50));
    EXPECT_FLOAT_EQ(rt->localPosition().z, 3);
    // The parent growing re-places it from the anchored position it now has.
    parent->SetSizeDelta({200, 100});
    // The corner is now at (-100, -50), and adding the anchored (50, 50) gives (-50, 0).
    EXPECT_EQ(rt->localPosition(), Vector3(-50, 0, 3));
}

TEST_F(RectTransforms, ReparentingKeepsTheWorldPlaceOrTheLayoutAsAsked) {
    // A root whose lower-left corner, being its pivot, stands at (1000, 0).
    RectTransform* other = MakeRect(nullptr, "Other", {.5f, .5f}, {.5f, .5f}, {0, 0}, {1000, 0}, {100, 100});
    RectTransform* kept = MakeRect(parent, "KeepsWorld", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20});
    RectTransform* laid = MakeRect(parent, "KeepsLayout", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20});
    Rect before = kept->worldRect();

    kept->SetParent(other, true);
    ExpectRectNear(kept->worldRect(), before);
    // The world corner stays at (-190, -90); seen from the new anchor at (1000, 0) that is (-1190,
    // -90).
    EXPECT_EQ(kept->anchoredPosition(), Vector2(-1190, -90));

    // With false the anchored (10, 10) is kept instead, so the element jumps to (1010, 10) in the
    // world.
    laid->SetParent(other, false);
    EXPECT_EQ(laid->anchoredPosition(), Vector2(10, 10));
    ExpectRectNear(laid->worldRect(), Rect(1010, 10, 20, 20));
}

TEST_F(RectTransforms, ContainsWorldPointFollowsRotationAndScale) {
    RectTransform* rt = MakeRect(parent, "Diamond", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100});
    // Turned by 45 degrees, the square reaches about 70.7 along each axis and holds the points
    // where |x| + |y| stays below that: 65 passes, 45 + 45 = 90 does not.
    rt->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    EXPECT_TRUE(rt->ContainsWorldPoint({0, 65}));   // inside the top point of the diamond
    EXPECT_FALSE(rt->ContainsWorldPoint({45, 45}));  // inside the unrotated square only
    // Doubling the parent moves the diamond's tip to about 141, so 130 is inside. The scale stays
    // in force for the checks that follow.
    parent->SetLocalScale({2, 2, 1});
    EXPECT_TRUE(rt->ContainsWorldPoint({0, 130}));
    rt->SetSizeDelta({0, 100});
    EXPECT_FALSE(rt->ContainsWorldPoint({0, 0}));  // a collapsed rect holds nothing
    // The anchors span 400 and the delta takes 500 away, which leaves a width of -100.
    RectTransform* squeezed = MakeRect(parent, "Squeezed", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-500, 0});
    EXPECT_LT(squeezed->rect().width, 0.0f);
    EXPECT_FALSE(squeezed->ContainsWorldPoint({0, 0}));
    // A mirrored element still holds its own area.
    RectTransform* mirrored = MakeRect(parent, "Mirrored", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {20, 20});
    mirrored->SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(mirrored->ContainsWorldPoint({5, 5}));
}
