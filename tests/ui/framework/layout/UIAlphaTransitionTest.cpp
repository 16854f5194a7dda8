#include "ui/framework/layout/UIAlphaTransition.h"

#include "LayoutFixture.h"

#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/widgets/Button.h>

#include <gtest/gtest.h>

#include <string>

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
        EXPECT_FALSE(transition->IsTransitioning());
        go->SetActive(false);
    }
}

TEST_F(UIAlphaTransitionTest, EveryTransitionTimeEndsOpaqueAtThatTime) {
    // At 60 frames a second the fade takes the transition time in frames
    // (a frame either way for the sum of frame times), and it is half done
    // halfway; a time of zero is opaque in the first frame after the delay.
    struct Case {
        float seconds;
        int frames;
    };
    for (const Case c : {Case{0.3f, 18}, Case{1.0f, 60}, Case{2.0f, 120}, Case{4.0f, 240}, Case{0.0f, 1}}) {
        SCOPED_TRACE(c.seconds);
        GameObject* go = MakeElement("Reward", {0, 0, 200, 100}, nullptr, false);
        auto* group = go->AddComponent<CanvasGroup>();
        auto* transition = go->AddComponent<UIAlphaTransition>();
        ReadFields(*transition, R"({"_showDelay": 0.1, "_transitionTime": )" + std::to_string(c.seconds) + "}");
        go->SetActive(true);

        int frames = 0;
        while (group->alpha() == 0.0f && frames < 60) {
            World::Step();
            ++frames;
        }
        ASSERT_GT(group->alpha(), 0.0f);
        frames = 1;  // the first frame of the fade has just run
        while (group->alpha() < 1.0f && frames < 300) {
            if (frames == c.frames / 2 && c.frames > 1) {
                EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
            }
            EXPECT_TRUE(transition->IsTransitioning());
            World::Step();
            ++frames;
        }
        EXPECT_EQ(group->alpha(), 1.0f);
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_FALSE(transition->IsTransitioning());
        Object::DestroyImmediate(go);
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
