/*
 * Checks the fade routines of the transition image frame by frame. The fixture fixes the frame at
 * 0.02 s, so the alpha after a given number of steps can be worked out: a 0.25 s fade moves 0.08 a
 * step. StartRoutine already runs the first step.
 */
#include "ui/framework/TransitionController.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/ui/Image.h>

#include <gtest/gtest.h>

using namespace Vantu;

namespace {

class TransitionControllerTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        World::SetFixedFrameDelta(0.02f);
        GameObject* holder = GameObject::Create("UI");
        // Kept inactive while it is built, so that the component wakes only once its
        // TransitionImage is set.
        holder->SetActive(false);
        GameObject* object = GameObject::Create("Transition", holder->transform());
        image = object->AddComponent<Image>();
        image->SetColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
        transition = object->AddComponent<UI::TransitionController>();
        transition->TransitionImage = image;
        holder->SetActive(true);
        // The fades read the last frame's real time.
        World::Step();
    }
    float Alpha() const { return image->color().a; }

    Image* image = nullptr;
    UI::TransitionController* transition = nullptr;
};

TEST_F(TransitionControllerTest, StartsHiddenAndKeepsTheImageColour) {
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->color().g, 0.2f);
}

TEST_F(TransitionControllerTest, AFadeStepsByRealFrameTimeAndEndsOneFrameAfterReachingItsTarget) {
    // Scaled time stands still, so a fade that moves at all must be using real time.
    Time::SetTimeScale(0.0f);
    RoutineHandle fade = transition->StartRoutine(transition->Show(true, 0.25f));
    EXPECT_TRUE(image->enabled());
    EXPECT_NEAR(Alpha(), 0.08f, 1e-5f) << "the first step is taken at once";
    // With the step taken at the start this makes 12, and 12 × 0.08 = 0.96.
    World::StepFrames(11);
    EXPECT_NEAR(Alpha(), 0.96f, 1e-4f);
    World::Step();
    EXPECT_EQ(Alpha(), 1.0f) << "the 13th step overshoots to 1.04, clamped";
    EXPECT_TRUE(fade.IsRunning());
    World::Step();
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_EQ(Alpha(), 1.0f);

    RoutineHandle out = transition->StartRoutine(transition->Show(false, 0.25f));
    // Fading out needs 13 steps and one closing frame as well; the first step is immediate, so 14
    // frames leave one to spare.
    World::StepFrames(14);
    EXPECT_FALSE(out.IsRunning());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(image->enabled());
}

TEST_F(TransitionControllerTest, ATransitionCoversTheScreenAroundItsCallback) {
    // No real alpha is negative, so a callback that never ran would fail the check.
    float alphaAtCallback = -1.0f;
    RoutineHandle run = transition->StartRoutine(transition->Transition([&] { alphaAtCallback = Alpha(); }, 0.1f));
    World::StepFrames(20);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(alphaAtCallback, 1.0f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(image->enabled());
}

TEST_F(TransitionControllerTest, AFadeOfNoLengthJumpsToItsTarget) {
    // No frame is stepped: the routine sets the target and ends within StartRoutine.
    RoutineHandle fade = transition->StartRoutine(transition->Show(true, 0.0f));
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(fade.IsRunning());
}

}  // namespace
