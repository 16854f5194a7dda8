/*
 * Checks that a mask can be moved and resized over its child while the child keeps its place on
 * the screen, because the child's offsets take the opposite values of the mask's.
 */
#include "ui/framework/layout/MaskMovingUI.h"

#include "LayoutFixture.h"

#include <gtest/gtest.h>

namespace Vantu::UI {
namespace {

using MaskMovingUITest = Testing::LayoutFixture;

TEST_F(MaskMovingUITest, TheContentStaysPutWhileTheMaskMovesAndResizes) {
    GameObject* area = MakeElement("Area", {100, 100, 600, 400});
    GameObject* maskObject = MakeElement("Mask", {0, 0, 600, 400}, area->transform(), false);
    GameObject* content = MakeElement("Content", {0, 0, 600, 400}, maskObject->transform());
    auto* mask = maskObject->AddComponent<MaskMovingUI>();
    mask->SetChildRect(Rect(content));
    maskObject->SetActive(true);
    World::Step();
    const ::Rect before = Rect(content)->worldRect();

    mask->SetOffset({50, 20}, {-100, -60});
    World::Step();
    // The left edge is 100 + 50 and the bottom 100 + 20; the width is 600 - 50 - 100 = 450 and the
    // height 400 - 20 - 60 = 320.
    EXPECT_EQ(Rect(maskObject)->worldRect(), ::Rect(150, 120, 450, 320));
    EXPECT_EQ(Rect(content)->offsetMin(), Vector2(-50, -20));
    EXPECT_EQ(Rect(content)->offsetMax(), Vector2(100, 60));
    EXPECT_EQ(Rect(content)->worldRect(), before);
}

}  // namespace
}  // namespace Vantu::UI
