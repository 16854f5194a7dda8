/*
 * Casts rays at a strip that runs out of its parent viewport and checks which points the strip
 * accepts as a Mask, a RectMask2D or a CanvasGroup is added to that viewport. The fixture builds
 * the canvas, viewport and strip again for each test, so components added in one test do not reach
 * the next. Inside a test the steps share that state, so the order of the switches matters.
 */
#include <engine/ui/Mask.h>

#include <gtest/gtest.h>

#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectMask2D.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/WorldTest.h"

using namespace UIVisuals;

namespace {

// A 200 x 200 viewport at (100, 100) whose content is a 600-wide strip
// running out of it to the right.
class Masks : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = MakeRootCanvas();
        viewport = MakeBox(canvas->transform(), "Viewport", {100, 100, 200, 200})->gameObject();
        viewportImage = viewport->AddComponent<Image>();
        content = MakeBox(viewport->transform(), "Content", {0, 50, 600, 100})->gameObject()->AddComponent<Image>();
    }
    Canvas* canvas = nullptr;
    GameObject* viewport = nullptr;
    Image* viewportImage = nullptr;
    Image* content = nullptr;
};

}  // namespace

TEST_F(Masks, AMaskClipsTheRaycastsOfWhatLiesBelowIt) {
    // The strip spans x 100 to 700 and the viewport x 100 to 300, so x = 150 lies in both and x =
    // 450 in the strip alone.
    const Vector2 insideBoth{150, 200}, outsideViewport{450, 200};
    EXPECT_TRUE(content->Raycast(outsideViewport));

    Mask* mask = viewport->AddComponent<Mask>();
    EXPECT_TRUE(content->Raycast(insideBoth));
    EXPECT_FALSE(content->Raycast(outsideViewport));

    // An invisible mask graphic still clips and still takes touches itself.
    mask->SetShowMaskGraphic(false);
    EXPECT_FALSE(content->Raycast(outsideViewport));
    EXPECT_TRUE(viewportImage->Raycast(insideBoth));

    mask->SetEnabled(false);
    EXPECT_TRUE(content->Raycast(outsideViewport));
    // The mask comes back on first, so that the missing graphic alone explains the hit below.
    mask->SetEnabled(true);
    viewportImage->SetEnabled(false);  // no graphic, no shape: nothing is clipped
    EXPECT_TRUE(content->Raycast(outsideViewport));
}

TEST_F(Masks, ARectMaskClipsRaycastsAndReportsTheClipRect) {
    RectMask2D* mask = viewport->AddComponent<RectMask2D>();
    EXPECT_TRUE(content->Raycast({150, 200}));
    EXPECT_FALSE(content->Raycast({450, 200}));
    ExpectRectNear(content->clipRect().value(), Rect(100, 100, 200, 200));
    EXPECT_FALSE(content->isCulled());

    // The first component is the left inset: the clip now starts at x = 110, which shuts out x =
    // 105.
    mask->SetPadding({10, 0, 0, 0});
    EXPECT_FALSE(content->Raycast({105, 200}));
    // Far starts at world x = 100 + 500 = 600, wholly past the viewport's right edge at 300.
    RectTransform* far = MakeBox(RectOf(content->gameObject()), "Far", {500, 0, 50, 50});
    EXPECT_TRUE(far->gameObject()->AddComponent<Image>()->isCulled());
}

TEST_F(Masks, RaycastsNeedAnActiveTargetAndNoGroupThatLetsThemThrough) {
    EXPECT_TRUE(content->Raycast({150, 200}));
    EXPECT_FALSE(content->Raycast({150, 50}));  // outside its own rect
    content->SetRaycastTarget(false);
    EXPECT_FALSE(content->Raycast({150, 200}));
    content->SetRaycastTarget(true);

    CanvasGroup* group = viewport->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(content->Raycast({150, 200}));
    // A group that ignores its parents decides for what lies below it.
    content->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_TRUE(content->Raycast({150, 200}));

    content->gameObject()->SetActive(false);
    EXPECT_FALSE(content->Raycast({150, 200}));
}
