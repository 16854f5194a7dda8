/*
 * Checks a rectangle that eases its position, size, pivot and rotation onto a target's while its
 * scale eases to zero, and that the scale returns to one when the shrinking is switched off.
 */
#include "ui/framework/layout/SmoothRectTransformUI.h"

#include "LayoutFixture.h"

#include <gtest/gtest.h>

namespace Vantu::UI {
namespace {

using SmoothRectTransformUITest = Testing::LayoutFixture;

TEST_F(SmoothRectTransformUITest, TheRectangleEasesOntoItsTargetAndShrinks) {
    GameObject* target = MakeElement("Slot", {600, 900, 300, 200});
    // Size, pivot and rotation all differ from the card's, so each has to be eased and none
    // matches by chance.
    Rect(target)->SetPivot({0.5f, 0.5f});
    target->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    GameObject* go = MakeElement("Card", {100, 100, 100, 100}, nullptr, false);
    auto* smooth = go->AddComponent<SmoothRectTransformUI>();
    smooth->SetTarget(Rect(target));
    go->SetActive(true);

    World::Step();  // 1/60 s at speed 5: one twelfth of the way
    // The share covered is 5 / 60 = 1/12: the width goes from 100 toward 300 and gains 200 / 12,
    // about 16.7, while the scale drops from 1 to 11/12.
    EXPECT_NEAR(Rect(go)->sizeDelta().x, 100.0f + 200.0f / 12.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->localScale().x, 11.0f / 12.0f, 1e-5f);

    World::StepFrames(240);
    // Both elements are anchored to the canvas's lower-left corner, so their anchored positions
    // can be compared directly.
    EXPECT_NEAR((Rect(go)->anchoredPosition() - Rect(target)->anchoredPosition()).magnitude(), 0.0f, 1e-2f);
    EXPECT_NEAR((Rect(go)->sizeDelta() - Vector2(300, 200)).magnitude(), 0.0f, 1e-2f);
    EXPECT_NEAR((Rect(go)->pivot() - Vector2(0.5f, 0.5f)).magnitude(), 0.0f, 1e-4f);
    EXPECT_LT(Quaternion::Angle(go->transform()->rotation(), target->transform()->rotation()), 0.1f);
    EXPECT_LT(go->transform()->localScale().magnitude(), 1e-4f);

    smooth->SmoothToZero = false;
    World::StepFrames(240);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Vantu::UI
