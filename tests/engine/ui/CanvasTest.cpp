/*
 * Checks how canvases scale, sort and list their graphics. A root canvas takes its scale from the
 * screen height against a reference of 1920 units, and its rect and the elements under it must
 * then land on the expected pixels. Nested canvases take the root's scale and sorting order but
 * keep their own rect and their own list of graphics. Screen size is set first and reaches
 * existing canvases through World::Step or Canvas::SyncWithScreen.
 */
#include <engine/ui/Canvas.h>

#include <gtest/gtest.h>

#include <engine/loop/World.h>
#include <engine/platform/Screen.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Image.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/WorldTest.h"

using namespace UIVisuals;

using Canvases = WorldTest;

TEST_F(Canvases, ARootCanvasScalesTheReferenceHeightToTheScreen) {
    struct Case {
        int width, height;
        float scale;
        Vector2 size;
    };
    // Only the height sets the scale, and the width in canvas units follows from it. At 1920x1080
    // the scale is 1080 / 1920 = 0.5625, so the canvas is 1920 / 0.5625, about 3413 units wide.
    const Case cases[] = {
        {1080, 1920, 1.0f, {1080, 1920}},
        {720, 1280, 1280.0f / 1920.0f, {1080, 1920}},
        {1920, 1080, 1080.0f / 1920.0f, {1920.0f * 1920.0f / 1080.0f, 1920}},
    };
    // Made once, before the loop, so each resolution has to reach a canvas that already exists.
    Canvas* canvas = MakeRootCanvas();
    RectTransform* rt = RectOf(canvas->gameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        World::Step();  // the canvas follows the screen before the frame's input is handled
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        EXPECT_NEAR(rt->rect().width, c.size.x, 1e-2f);
        EXPECT_NEAR(rt->rect().height, c.size.y, 1e-2f);
        // Screen-space world coordinates are screen pixels from the lower-left corner.
        ExpectRectNear(rt->worldRect(), Rect(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)), 1e-2f);
    }
}

TEST_F(Canvases, ElementsUnderAScaledCanvasLandInScreenPixels) {
    Screen::SetResolution(720, 1280);
    Canvas* canvas = MakeRootCanvas();
    // 300 canvas units from the left, 200 wide: 200, 133.3 pixels at scale 2/3.
    RectTransform* box = MakeBox(canvas->transform(), "Box", {300, 0, 200, 100});
    ExpectRectNear(box->worldRect(), Rect(200, 0, 400.0f / 3.0f, 200.0f / 3.0f), 1e-2f);
    // Anchored and pivoted at the top right: 60 units at scale 2/3 are 40 pixels, so it spans 680
    // to 720 across and 1240 to 1280 up.
    RectTransform* topRight = MakeRect(canvas->transform(), "TopRight", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {60, 60});
    ExpectRectNear(topRight->worldRect(), Rect::MinMaxRect(680, 1240, 720, 1280), 1e-2f);
}

TEST_F(Canvases, NestedCanvasesTakeTheRootsScaleAndSortUnlessOverridden) {
    Canvas* root = MakeRootCanvas();
    root->SetSortingOrder(3);
    Canvas* nested = MakeBox(root->transform(), "Nested", {0, 0, 100, 100})->gameObject()->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
    EXPECT_EQ(nested->sortingOrder(), 3);
    // The nested canvas remembers its own 7 but reports the root's 3 until sorting is overridden.
    nested->SetSortingOrder(7);
    EXPECT_EQ(nested->sortingOrder(), 3);
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->sortingOrder(), 7);
    // A nested canvas keeps its own rect: only roots follow the screen.
    ExpectRectNear(RectOf(nested->gameObject())->worldRect(), Rect(0, 0, 100, 100));
    Screen::SetResolution(540, 960);
    Canvas::SyncWithScreen();
    // 960 / 1920 = 0.5, taken from the root.
    EXPECT_FLOAT_EQ(nested->scaleFactor(), 0.5f);
}

TEST_F(Canvases, GraphicsAreListedInDrawOrderPerCanvas) {
    Canvas* root = MakeRootCanvas();
    auto* back = MakeBox(root->transform(), "Back", {0, 0, 10, 10})->gameObject()->AddComponent<Image>();
    RectTransform* row = MakeBox(root->transform(), "Row", {0, 0, 10, 10});
    auto* left = MakeBox(row, "Left", {0, 0, 10, 10})->gameObject()->AddComponent<Image>();
    auto* right = MakeBox(row, "Right", {0, 0, 10, 10})->gameObject()->AddComponent<Image>();
    auto* front = MakeBox(root->transform(), "Front", {0, 0, 10, 10})->gameObject()->AddComponent<Image>();
    auto* hidden = MakeBox(root->transform(), "Hidden", {0, 0, 10, 10})->gameObject()->AddComponent<Image>();
    // An inactive graphic is left out of the list and has depth -1.
    hidden->gameObject()->SetActive(false);
    RectTransform* popup = MakeBox(root->transform(), "Popup", {0, 0, 10, 10});
    Canvas* popupCanvas = popup->gameObject()->AddComponent<Canvas>();
    auto* inPopup = MakeBox(popup, "InPopup", {0, 0, 10, 10})->gameObject()->AddComponent<Image>();

    // Order is depth first through the siblings, so the two images in the row come between back
    // and front. The image under the popup belongs to the popup's canvas alone.
    EXPECT_EQ(root->graphics(), (std::vector<Graphic*>{back, left, right, front}));
    EXPECT_EQ(popupCanvas->graphics(), std::vector<Graphic*>{inPopup});
    // Depth is the position in that list, counted from 0: back, left, right.
    EXPECT_EQ(right->depth(), 2);
    EXPECT_EQ(inPopup->canvas(), popupCanvas);
    EXPECT_EQ(hidden->depth(), -1);

    // Moving a sibling last puts it on top.
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(root->graphics().back(), back);
}
