#include "ui/framework/layout/UILockToObject.h"

#include "LayoutFixture.h"

#include <engine/platform/Screen.h>

#include <gtest/gtest.h>

namespace Vantu::UI {
namespace {

/// A 200 x 100 target centred at (500, 800) with anchors (0.5, 0) - (1, 1)
/// inside a parent that gives it that size, and a marker to pin to it.
class UILockToObjectTest : public Testing::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        GameObject* holder = MakeElement("Holder", {200, 750, 400, 100});
        target = MakeElement("Target", {0, 0, 0, 0}, holder->transform());
        Rect(target)->SetAnchorMin({0.5f, 0.0f});
        Rect(target)->SetAnchorMax({1.0f, 1.0f});
        Rect(target)->SetPivot({0.5f, 0.5f});
        Rect(target)->SetOffsetMin({0, 0});
        Rect(target)->SetOffsetMax({0, 0});
        marker = MakeElement("Marker", {0, 0, 40, 40}, nullptr, false);
        lock = marker->AddComponent<UILockToObject>();
        lock->SetTarget(Rect(target));
    }

    Vector2 MarkerAt() const {
        Vector3 p = marker->transform()->position();
        return {p.x, p.y};
    }

    GameObject* target = nullptr;
    GameObject* marker = nullptr;
    UILockToObject* lock = nullptr;
};

TEST_F(UILockToObjectTest, ThePinSitsBesideTheChosenEdgeOfTheTarget) {
    ASSERT_EQ(Rect(target)->rect().size(), Vector2(200, 100));
    ASSERT_EQ(target->transform()->position(), Vector3(500, 800, 0));
    struct Case {
        const char* fields;
        Vector2 expected;
    };
    // Edge offsets are the target's size times one of its anchor fractions;
    // the offset of (10, 5) comes on top.
    const Case cases[] = {
        {R"({"TargetAnchor": "Top"})", {510, 905}},        // + 100 * anchorMax.x (1)
        {R"({"TargetAnchor": "Bottom"})", {510, 705}},     // - 100 * anchorMax.x
        {R"({"TargetAnchor": "Left"})", {310, 805}},       // - 200 * anchorMax.y (1)
        {R"({"TargetAnchor": "Right"})", {510, 805}},      // + 200 * anchorMin.y (0)
        {R"({"TargetAnchor": "Top", "_disableAlingment": true})", {510, 805}},
        {R"({"TargetAnchor": "Top", "_lockX": true})", {20, 905}},  // the marker's own centre x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        marker->SetActive(false);
        marker->transform()->SetPosition(Vector3(20, 20, 0));
        ReadFields(*lock, R"({"_targetOffset": [10, 5], "_lockX": false, "_disableAlingment": false})");
        ReadFields(*lock, c.fields);
        marker->SetActive(true);
        World::Step();
        EXPECT_EQ(MarkerAt(), c.expected);
        World::Step();  // and it holds still there
        EXPECT_EQ(MarkerAt(), c.expected);
    }
}

TEST_F(UILockToObjectTest, OffsetsScaleWithTheCanvasAndTheScaleCanBeCopied) {
    Screen::SetResolution(540, 960);  // scale factor 0.5
    Canvas::SyncWithScreen();
    ReadFields(*lock, R"({"_targetOffset": [10, 5], "TargetAnchor": "Top", "_useScale": true})");
    target->transform()->SetLocalScale(Vector3(2, 2, 1));
    marker->SetActive(true);
    World::Step();
    const Vector3 t = target->transform()->position();
    EXPECT_EQ(MarkerAt(), Vector2(t.x + 5.0f, t.y + 52.5f));
    EXPECT_EQ(marker->transform()->localScale(), Vector3(2, 2, 1));
}

}  // namespace
}  // namespace Vantu::UI
