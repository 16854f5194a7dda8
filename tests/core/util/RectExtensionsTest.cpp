#include "core/util/RectExtensions.h"

#include "tests/engine/ui/events/UITestScene.h"
#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Screen.h>
#include <engine/ui/Canvas.h>

#include <gtest/gtest.h>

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

}  // namespace
