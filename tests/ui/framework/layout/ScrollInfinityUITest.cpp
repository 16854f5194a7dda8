/*
 * Checks that a raw image's texture offset moves by velocity times frame time and wraps by whole
 * tiles, while the size of its UV rectangle stays as set.
 */
#include "ui/framework/layout/ScrollInfinityUI.h"

#include "LayoutFixture.h"

#include <engine/ui/RawImage.h>

#include <gtest/gtest.h>

namespace Vantu::UI {
namespace {

using ScrollInfinityUITest = Testing::LayoutFixture;

TEST_F(ScrollInfinityUITest, TheTextureScrollsAndWrapsWithinOneTile) {
    GameObject* go = MakeElement("Clouds", {0, 0, 1080, 400}, nullptr, false);
    auto* raw = go->AddComponent<RawImage>();
    raw->SetUVRect(::Rect(0.3f, 0.4f, 2.0f, 0.5f));
    auto* scroll = go->AddComponent<ScrollInfinityUI>();
    // At 60 frames a second, -45 / 60 = -0.75 and 36 / 60 = 0.6. The first step stays inside one
    // tile on both axes and the second leaves it on both, so wrapping is seen in each direction.
    ReadFields(*scroll, R"({"_velocity": [-45, 36]})");  // -0.75 and +0.6 a frame at 60 fps
    go->SetActive(true);

    World::Step();
    EXPECT_NEAR(raw->uvRect().x, -0.75f, 1e-5f);  // the enable started from 0, not 0.3
    EXPECT_NEAR(raw->uvRect().y, 0.6f, 1e-5f);
    World::Step();
    EXPECT_NEAR(raw->uvRect().x, -0.5f, 1e-5f);  // -1.5 rose by one
    EXPECT_NEAR(raw->uvRect().y, 0.2f, 1e-5f);   // 1.2 dropped by one
    EXPECT_EQ(raw->uvRect().width, 2.0f);
    EXPECT_EQ(raw->uvRect().height, 0.5f);
}

}  // namespace
}  // namespace Vantu::UI
