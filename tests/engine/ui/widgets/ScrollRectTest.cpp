#include "WidgetTest.h"

#include <engine/ui/widgets/ScrollRect.h>

using namespace UITestScene;

namespace {

/// A 400 x 400 view at (100, 100) scrolling a 400 x 1200 list vertically,
/// its top edge at the view's top (normalized position 1).
class ScrollRectTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* view = MakeGraphic(canvas->transform(), "View", {100, 100, 400, 400})->gameObject();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        GameObject* list = MakeGraphic(view->transform(), "Content", {0, 0, 400, 1200})->gameObject();
        content = static_cast<RectTransform*>(list->transform());
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->onValueChanged.AddListener(Handler<Vector2>::Closure(1, [this](Vector2 v) { values.push_back(v.y); }, "log"));
        World::Step();
    }
    float y() const { return content->anchoredPosition().y; }
    /// Drags 10 frames from `from` to `to`; answers the content's y just before the finger lifts.
    float DragAndRelease(Vector2 from, Vector2 to) {
        input.Press(0, from);
        World::Step();
        for (int i = 1; i <= 10; ++i) {
            input.Move(0, Vector2::Lerp(from, to, static_cast<float>(i) / 10.0f));
            World::Step();
        }
        float beforeLift = y();
        input.Release(0);
        World::Step();
        return beforeLift;
    }
    /// Frames until the view stops moving (at most 10 s).
    void Settle() {
        for (int i = 0; i < 600 && scroll->velocity() != Vector2::zero(); ++i) World::Step();
        World::StepFrames(120);  // an elastic return ends by itself
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> values;
};

TEST_F(ScrollRectTest, ADragKeepsGoingWithInertiaThenStops) {
    float released = DragAndRelease({300, 200}, {300, 400});  // 20 px a frame upwards
    EXPECT_NEAR(released, 180.0f, 0.01f);  // the first 20 px crossed the drag threshold
    EXPECT_GT(scroll->velocity().y, 0.0f);
    World::StepFrames(10);
    EXPECT_GT(y(), released);
    Settle();
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    float rest = y();
    World::StepFrames(10);
    EXPECT_EQ(y(), rest);
    EXPECT_GT(rest, released + 20.0f);
    EXPECT_LT(rest, 800.0f);
    // The view reported its way down the list, ending where it rests.
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), 1.0f - rest / 800.0f, 1e-4f);
    EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
}

TEST_F(ScrollRectTest, PastTheEdgeTheMovementTypeDecides) {
    struct Case {
        ScrollRect::MovementType type;
        float releaseMin, releaseMax;  // content y when the finger lifts
        float restMin, restMax;
    };
    using M = ScrollRect::MovementType;
    const Case cases[] = {
        {M::Unrestricted, -180.01f, -179.99f, -10000.0f, -180.0f},  // follows the finger, drifts on
        {M::Elastic, -179.0f, -1.0f, -0.5f, 0.5f},                  // resists, then springs back
        {M::Clamped, 0.0f, 0.0f, 0.0f, 0.0f},                       // never leaves the edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        content->SetAnchoredPosition({0, 0});
        scroll->StopMovement();
        scroll->SetMovementType(c.type);
        float released = DragAndRelease({300, 400}, {300, 200});  // pull the list down past its top
        EXPECT_GE(released, c.releaseMin);
        EXPECT_LE(released, c.releaseMax);
        Settle();
        EXPECT_GE(y(), c.restMin);
        EXPECT_LE(y(), c.restMax);
    }
}

TEST_F(ScrollRectTest, NormalizedPositionsMapTheHiddenLength) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(y(), 600.0f, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-5f);
    // Content shorter than the view rests at its top: nothing is hidden.
    content->SetSizeDelta({400, 100});
    content->SetAnchoredPosition({0, 0});
    World::StepFrames(2);
    EXPECT_NEAR(y(), 0.0f, 0.01f);
}

}  // namespace
