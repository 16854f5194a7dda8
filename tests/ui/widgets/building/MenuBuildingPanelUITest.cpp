/*
 * Drives the building panel through its public setters and reads the outcome back from its child
 * objects: which pieces are active, what the texts say and where the rects are anchored. The panel
 * is made over a temporary data folder before a test body runs. The tests about following move or
 * destroy a target in the world and then step frames, because a moved target shows on the bubble
 * after a step. Expected anchors are computed with ViewportOf from the same world point, so they
 * hold for whatever camera the fixture sets up.
 */
#include "tests/ui/widgets/building/MenuBuildingPanelFixture.h"

#include "app/EntryPoints.h"

#include "tests/support/ScenarioTest.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <memory>

namespace Vantu::Testing {
namespace {

class MenuBuildingPanelTest : public ScenarioTest, public MenuBuildingPanelFixture {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        App::RegisterGameTypes();
        data = std::make_unique<TestSupport::TempDataRoot>("building-panel");
        MakePanel(*data);
        // A fatal failure in SetUp makes the test framework skip the body, so the tests can use
        // the panel without checking it again.
        ASSERT_NE(panel, nullptr);
    }

    /// A target in the world, seen by the main camera.
    Transform* MakeTarget(const Vector3& position) {
        Transform* target = GameObject::Create("Target")->transform();
        target->SetPosition(position);
        return target;
    }

    // Held by the fixture so that the temporary folder outlives the test body and goes away with
    // the test object, after TearDown.
    std::unique_ptr<TestSupport::TempDataRoot> data;
};

TEST_F(MenuBuildingPanelTest, TheBarStartsHiddenAndEachSwitchShowsItsOwnPiece) {
    EXPECT_FALSE(Child("Bar")->activeSelf());
    panel->Show(false);
    struct Case {
        bool bar, bubble, roadmap;
    };
    // The second case reverses all three switches, so the same panel is seen turning a piece on
    // and off. Bar and bubble are opposite in both cases, which exposes one switch driving the
    // other piece.
    for (const Case c : {Case{true, false, true}, Case{false, true, false}}) {
        panel->SetBuildingBarActive(c.bar);
        panel->SetTargetBubbleActive(c.bubble);
        panel->ShowCastleProgress(c.roadmap);
        EXPECT_EQ(Child("Bar")->activeSelf(), c.bar);
        EXPECT_EQ(Child("Bubble")->activeSelf(), c.bubble);
        EXPECT_EQ(Child("Roadmap")->activeSelf(), c.roadmap);
    }
    EXPECT_EQ(panel->CurrentIconRect(), Rect("Current/Icon"));
}

TEST_F(MenuBuildingPanelTest, TheCurrentBricksNeverShowBelowZeroOnTheTextOrTheRoadmap) {
    struct Case {
        int value;
        const char* shown;
        int roadmap;
    };
    // The -5 is clamped to 0 for the text and the roadmap alike, while 1250 passes through
    // unchanged and without a thousands separator.
    for (const Case c : {Case{-5, "0", 0}, Case{0, "0", 0}, Case{1250, "1250", 1250}}) {
        panel->SetCurrentBuildValue(c.value);
        EXPECT_EQ(TextAt("Current/Count"), c.shown) << c.value;
        EXPECT_EQ(Roadmap()->Progress(), c.roadmap) << c.value;
    }
}

TEST_F(MenuBuildingPanelTest, TheTargetValueGoesOnEveryBubbleTextInTheLookOfItsPhase) {
    // The third round goes back from preview to build, and the value changes between rounds (37,
    // 80, 37), so a text left over from the round before would fail.
    for (const bool buildPhase : {true, false, true}) {
        const int value = buildPhase ? 37 : 80;
        panel->SetTargetValue(value, buildPhase);
        EXPECT_EQ(TextAt("Bubble/Build/Count"), std::to_string(value));
        EXPECT_EQ(TextAt("Bubble/Preview/Count"), std::to_string(value));
        EXPECT_EQ(Child("Bubble/Build")->activeSelf(), buildPhase);
        EXPECT_EQ(Child("Bubble/Preview")->activeSelf(), !buildPhase);
    }
}

TEST_F(MenuBuildingPanelTest, APositionAnchorsTheRectWhereTheMainCameraSeesIt) {
    const Vector3 left(-3.0f, 1.0f, 0.0f), high(2.0f, 4.0f, 5.0f);
    panel->SetTargetPartPosition(left);
    panel->SetTargetBubblePosition(high);
    for (auto [rect, world] : {std::pair{Rect("Marker"), left}, std::pair{Rect("Bubble"), high}}) {
        // Equal minimum and maximum anchors pin the rect to a single point of its parent, given as
        // a fraction from 0 to 1 across the view.
        const Vector2 expected = ViewportOf(world);
        EXPECT_EQ(rect->anchorMin(), expected);
        EXPECT_EQ(rect->anchorMax(), expected);
    }
    // These two checks guard the helper itself: if ViewportOf gave the centre for every point, the
    // comparisons above could pass without proving anything.
    EXPECT_LT(ViewportOf(left).x, 0.5f);
    EXPECT_GT(ViewportOf(high).y, 0.5f);
}

TEST_F(MenuBuildingPanelTest, TheBubbleFollowsItsTargetUntilTheTargetIsDestroyed) {
    panel->Show(false);
    Transform* target = MakeTarget({0.0f, 1.0f, 0.0f});
    const Vector3 offset(0.0f, 2.0f, 0.0f);
    panel->SetTargetBubblePosition(target, offset);
    // No frame has run yet, so the call itself places the bubble: the target at height 1 plus the
    // offset of 2 gives 3.
    EXPECT_EQ(BubbleAnchor(), ViewportOf({0.0f, 3.0f, 0.0f}));

    target->SetPosition({3.0f, 1.0f, 0.0f});
    World::Step();
    EXPECT_EQ(BubbleAnchor(), ViewportOf({3.0f, 3.0f, 0.0f}));

    // Destroyed in the middle: the bubble is not moved again.
    Object::Destroy(target->gameObject());
    World::Step();
    // Read before the anchor is overwritten, to show that the bubble stayed at the target's last
    // place. The 0.1 written next is a marker that a following still running would replace within
    // the three frames.
    const Vector2 last = BubbleAnchor();
    Rect("Bubble")->SetAnchorMin({0.1f, 0.1f});
    World::StepFrames(3);
    EXPECT_EQ(BubbleAnchor(), Vector2(0.1f, 0.1f));
    EXPECT_EQ(last, ViewportOf({3.0f, 3.0f, 0.0f}));
}

TEST_F(MenuBuildingPanelTest, AHiddenPanelPlacesTheBubbleOnceAndHidingEndsEveryFollowing) {
    Transform* first = MakeTarget({-2.0f, 0.0f, 0.0f});
    panel->SetTargetBubblePosition(first, Vector3::zero());
    EXPECT_EQ(BubbleAnchor(), ViewportOf({-2.0f, 0.0f, 0.0f}));
    first->SetPosition({2.0f, 0.0f, 0.0f});
    // Showing the panel does not start the following that was asked for while it was hidden: the
    // target is now at x = 2, yet the anchor stays at x = -2.
    panel->Show(false);
    World::StepFrames(2);
    EXPECT_EQ(BubbleAnchor(), ViewportOf({-2.0f, 0.0f, 0.0f})) << "placed once while hidden";

    // Two followings at once, neither stopping the other; the later one places last.
    Transform* second = MakeTarget({0.0f, 3.0f, 0.0f});
    panel->SetTargetBubblePosition(first, Vector3::zero());
    panel->SetTargetBubblePosition(second, Vector3::zero());
    World::Step();
    EXPECT_EQ(BubbleAnchor(), ViewportOf({0.0f, 3.0f, 0.0f}));
    // With the second target gone, the first following is the one still writing, so the bubble
    // moves to x = 2, where the first target already stood.
    Object::Destroy(second->gameObject());
    World::StepFrames(2);
    EXPECT_EQ(BubbleAnchor(), ViewportOf({2.0f, 0.0f, 0.0f})) << "the first still follows";

    panel->Hide(false);
    // The target moves while the panel is hidden. The anchor staying at x = 2 after the next Show
    // proves that Hide ended the following and did not merely pause it.
    first->SetPosition({-4.0f, 0.0f, 0.0f});
    panel->Show(false);
    World::StepFrames(2);
    EXPECT_EQ(BubbleAnchor(), ViewportOf({2.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace Vantu::Testing
