#include "ui/framework/layout/UIAlphaTransition.h"

#include "LayoutFixture.h"

#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/widgets/Button.h>

#include <gtest/gtest.h>

namespace Vantu::UI {
namespace {

using UIAlphaTransitionTest = Testing::LayoutFixture;

TEST_F(UIAlphaTransitionTest, EveryEnableWaitsWithTheButtonOffThenFadesIn) {
    // The defaults at 60 frames a second: a 0.5 s wait, then 1/60 / 0.3
    // (about 0.056) more opacity a frame.
    GameObject* go = MakeElement("Reward", {0, 0, 200, 100}, nullptr, false);
    go->AddComponent<Graphic>();
    auto* button = go->AddComponent<Button>();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* transition = go->AddComponent<UIAlphaTransition>();

    for (int enable = 0; enable < 2; ++enable) {
        SCOPED_TRACE(enable);
        go->SetActive(true);
        EXPECT_EQ(group->alpha(), 0.0f);
        int waited = 0;
        while (group->alpha() == 0.0f && waited < 60) {
            EXPECT_FALSE(button->interactable());
            World::Step();
            ++waited;
        }
        EXPECT_NEAR(waited, 30, 1);
        EXPECT_TRUE(button->interactable());
        EXPECT_NEAR(group->alpha(), 1.0f / 60.0f / 0.3f, 1e-4f);
        World::Step();
        EXPECT_NEAR(group->alpha(), 2.0f / 60.0f / 0.3f, 1e-4f);
        World::StepFrames(20);
        EXPECT_EQ(group->alpha(), 1.0f);
        // The routine runs on until a whole second of frame time has passed.
        EXPECT_TRUE(transition->IsTransitioning());
        World::StepFrames(40);
        EXPECT_FALSE(transition->IsTransitioning());
        go->SetActive(false);
    }
}

TEST_F(UIAlphaTransitionTest, SwitchingItOffDuringTheDelayLeavesTheButtonClickable) {
    GameObject* go = MakeElement("Reward", {0, 0, 200, 100}, nullptr, false);
    go->AddComponent<Graphic>();
    auto* button = go->AddComponent<Button>();
    auto* transition = go->AddComponent<UIAlphaTransition>();
    go->SetActive(true);
    World::StepFrames(5);
    ASSERT_FALSE(button->interactable());
    transition->SetEnabled(false);
    EXPECT_TRUE(button->interactable());
    World::StepFrames(60);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(go->GetComponent<CanvasGroup>()->alpha(), 0.0f);  // a canvas group was added for the fade
}

}  // namespace
}  // namespace Vantu::UI
