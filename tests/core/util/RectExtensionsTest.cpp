#include "core/util/RectExtensions.h"

#include "tests/engine/ui/events/UITestScene.h"
#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Screen.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

#include <string>

namespace {

/// A root screen canvas on a 540 x 960 screen: scale factor 0.5, its origin
/// at the screen's centre (270, 480), so one canvas unit is half a pixel.
class RectExtensionsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetResolution(540, 960);
        canvas = UITestScene::MakeCanvas("Canvas");
        Canvas::SyncWithScreen();
        rect = UITestScene::MakeElement(canvas->transform(), "Rect", {0, 0, 10, 10})->transform();
    }
    void TearDown() override {
        Screen::SetResolution(1080, 1920);
        WorldTest::TearDown();
    }

    Canvas* canvas = nullptr;
    Transform* rect = nullptr;
};

TEST_F(RectExtensionsTest, CanvasPositionsAreOffsetsFromTheCanvasInCanvasUnits) {
    ASSERT_FLOAT_EQ(canvas->transform()->localScale().x, 0.5f);
    rect->SetPosition(Vector3(370, 530, 4));
    EXPECT_EQ(RectExtensions::GetAnchoredScreenPosition3D(rect), Vector3(200, 100, 8));

    RectExtensions::SetAnchoredScreenPosition3D(rect, Vector3(-200, 40, 0));
    EXPECT_EQ(rect->position(), Vector3(170, 500, 0));
    EXPECT_EQ(RectExtensions::GetAnchoredScreenPosition3D(rect), Vector3(-200, 40, 0));

    EXPECT_EQ(RectExtensions::GetAnchoredScreenPosition3D(nullptr), Vector3::zero());
}

TEST_F(RectExtensionsTest, ScreenPixelsMapOntoACanvasOfReferenceHeightCentredOnTheScreen) {
    struct Case {
        Vector3 pixels, canvasPosition;
    };
    // 1920 canvas units over the screen's height; the width follows its aspect.
    for (const Case& c : {Case{{270, 480, 0}, {0, 0, 0}}, Case{{0, 0, 0}, {-540, -960, 0}},
                          Case{{540, 960, 3}, {540, 960, 6}}}) {
        EXPECT_EQ(RectExtensions::GetScreenPositionFromPixels3D(c.pixels, rect), c.canvasPosition);
    }
    // Placed from pixels, a rectangle of a screen canvas sits on those pixels.
    RectExtensions::SetAnchoredScreenPositionFromPixels3D(rect, Vector3(100, 700, 0));
    EXPECT_EQ(rect->position(), Vector3(100, 700, 0));
}

TEST_F(RectExtensionsTest, CornersCountAsVisibleInsideTheScreenLeftAndBottomEdgesIncluded) {
    // The rectangle is 10 canvas units, 5 pixels, wide and high; its lower-left
    // corner is placed on a pixel of the 540 x 960 screen.
    auto* box = static_cast<RectTransform*>(rect);
    auto placeLowerLeft = [box](float x, float y) {
        const Vector2 offset = Vector2(x, y) - box->worldRect().min();
        box->SetPosition(box->position() + Vector3(offset.x, offset.y, 0));
    };
    struct Case {
        float x, y;
        int corners;
    };
    for (const Case& c : {Case{100, 100, 4}, Case{0, 0, 4}, Case{535, 100, 2}, Case{535, 955, 1}, Case{534, 954, 4},
                          Case{537, 957, 1}, Case{-5, 100, 2}, Case{-6, -6, 0}, Case{600, 100, 0}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        placeLowerLeft(c.x, c.y);
        EXPECT_EQ(RectExtensions::CountCornersVisibleFrom(box, nullptr), c.corners);
        EXPECT_EQ(RectExtensions::IsFullyVisibleFrom(box, nullptr), c.corners == 4);
        EXPECT_EQ(RectExtensions::IsVisibleFrom(box, nullptr), c.corners > 0);
    }
    EXPECT_EQ(RectExtensions::CountCornersVisibleFrom(nullptr, nullptr), 0);
}

}  // namespace
