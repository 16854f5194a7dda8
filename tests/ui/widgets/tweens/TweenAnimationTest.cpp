/*
 * Plays fades, moves and rotations frame by frame and judges them by the sampled opacity or body
 * pose. The fixture's factories return a component on an inactive object, so a test must fill in
 * its steps first and then activate the object to start the sequence. The factories also leave the
 * canvas group or body in the fixture, where the test reads the result. Repeating motions are
 * checked by the heights or angles at which they come to rest between cycles.
 */
#include "ui/widgets/tweens/TweenAnimationAlphaUI.h"
#include "ui/widgets/tweens/TweenAnimationMovePhysical.h"
#include "ui/widgets/tweens/TweenAnimationRotatePhysical.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/physics/Rigidbody.h>
#include <engine/platform/Application.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vantu::UI {
namespace {

// Puts the same number in all three components, so a fade gets its opacity whichever component it
// reads.
TweenAnimationData Step(float value, float time, Ease ease = Ease::Linear, float pause = 0.0f) {
    TweenAnimationData step;
    step.value = Vector3(value, value, value);
    step.animationTime = time;
    step.ease = ease;
    step.delayAfterFinish = pause;
    return step;
}

class TweenAnimationTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Application::SetIsPlaying(true);
    }

    /// An inactive object with a canvas group and the fade, to configure
    /// before it wakes.
    TweenAnimationAlphaUI* MakeFade() {
        GameObject* go = GameObject::Create<RectTransform>("Fade");
        go->SetActive(false);
        group = go->AddComponent<CanvasGroup>();
        return go->AddComponent<TweenAnimationAlphaUI>();
    }

    /// An inactive object with a kinematic body and `T` on it.
    template <class T>
    T* MakePhysical() {
        GameObject* go = GameObject::Create("Body");
        go->SetActive(false);
        body = go->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        return go->AddComponent<T>();
    }

    /// Values that held still for at least `frames` frames in a row, once each.
    static std::vector<float> Plateaus(const std::vector<float>& samples, int frames) {
        // Counts runs of exactly equal samples and reports a run at the moment it reaches the
        // wanted length, so a longer rest still gives one entry. With frames at 3, the samples 0 0
        // 0 0 1 2 2 2 give {0, 2}. Values with float noise must be rounded first, or no run ever
        // builds up.
        std::vector<float> plateaus;
        int run = 1;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            run = samples[i] == samples[i - 1] ? run + 1 : 1;
            if (run == frames) plateaus.push_back(samples[i]);
        }
        return plateaus;
    }

    CanvasGroup* group = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(TweenAnimationTest, OneLoopPlaysBothStepsThenThePauseThenStops) {
    World::SetFixedFrameDelta(0.25f);
    TweenAnimationAlphaUI* fade = MakeFade();
    fade->loopsCount = 1;
    fade->delayBetweenCycle = 1.0f;
    // At 0.25 s a frame each step takes two frames and the pause four, so the 24 frames sampled
    // below far outlast the whole 2 s sequence.
    fade->animations = {Step(1.0f, 0.5f), Step(0.0f, 0.5f)};
    fade->gameObject()->SetActive(true);
    EXPECT_EQ(group->alpha(), 0.0f);

    std::vector<float> alphas;
    std::vector<bool> playing;
    for (int i = 0; i < 24; ++i) {
        World::Step();
        alphas.push_back(group->alpha());
        // Read after the sequence has ended too, so the component must keep it readable once it is
        // finished.
        playing.push_back(fade->mySequence->IsPlaying());
    }
    auto firstOne = std::find(alphas.begin(), alphas.end(), 1.0f);
    ASSERT_NE(firstOne, alphas.end());
    // The search starts at the first full opacity because the fade also begins at 0, and those
    // early zeros must not count as the return.
    auto backToZero = std::find(firstOne, alphas.end(), 0.0f);
    ASSERT_NE(backToZero, alphas.end());
    const auto zeroFrame = backToZero - alphas.begin();
    // The 1 s pause at 0.25 s a frame: still playing four frames on, at rest.
    EXPECT_TRUE(playing[zeroFrame + 3]);
    EXPECT_TRUE(std::all_of(backToZero, alphas.end(), [](float a) { return a == 0.0f; }));
    EXPECT_FALSE(playing.back());
}

TEST_F(TweenAnimationTest, AnOvershootingEaseStopsAtTheTargetOpacity) {
    // OutBack runs past its end value before settling. The target 0.5 is the telling case: a dip
    // to about 0.45 is still a legal opacity, so limiting alpha to the range 0 to 1 would not hide
    // it.
    for (float target : {0.0f, 0.5f}) {
        SCOPED_TRACE(target);
        World::Reset();
        Application::SetIsPlaying(true);
        TweenAnimationAlphaUI* fade = MakeFade();
        fade->startvalue = 1.0f;
        fade->loopsCount = 1;
        fade->animations = {Step(target, 1.0f, Ease::OutBack)};
        fade->gameObject()->SetActive(true);
        EXPECT_EQ(group->alpha(), 1.0f);
        float lowest = 1.0f;
        for (int i = 0; i < 90; ++i) {
            World::Step();
            lowest = std::min(lowest, group->alpha());
        }
        // Exact equality covers both sides: the fade came down to the target and at no frame went
        // below it.
        EXPECT_EQ(lowest, target);
        EXPECT_EQ(group->alpha(), target);
    }
}

TEST_F(TweenAnimationTest, TheFadeRunsOnRealTime) {
    TweenAnimationAlphaUI* fade = MakeFade();
    fade->loopsCount = 1;
    fade->animations = {Step(1.0f, 0.5f)};
    fade->gameObject()->SetActive(true);
    // With scaled time frozen, a fade driven by game time would stay at 0. The 40 frames cover the
    // 0.5 s step in real time.
    Time::SetTimeScale(0.0f);
    World::StepFrames(40);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(TweenAnimationTest, AnEndlessMoveLiftsTheBodyByItsValueEachRepetition) {
    // Two back-to-back steps at 60 frames a second, while physics steps only
    // every third frame: the second step must start from the first one's
    // end, not from the body's pose before the last move reached physics.
    auto* move = MakePhysical<TweenAnimationMovePhysical>();
    TweenAnimationData up;
    up.value = Vector3(0, 1, 0);
    up.animationTime = 0.5f;
    // loopsCount keeps its default, which repeats without end. One cycle is two lifts of 0.5 s and
    // a rest of 0.5 s, so the 5 s sampled below hold three full cycles, the third rest starting at
    // 4 s.
    move->animations = {up, up};
    move->delayBetweenCycle = 0.5f;
    move->gameObject()->SetActive(true);

    std::vector<float> heights;
    for (int i = 0; i < 60 * 5; ++i) {
        World::Step();
        heights.push_back(body->position().y);
    }
    // Ten frames separate a real rest of about 30 frames from the short holds between physics
    // steps during a lift. Two lifts of 1 a cycle put the rests at 2, 4 and 6.
    std::vector<float> plateaus = Plateaus(heights, 10);
    ASSERT_GE(plateaus.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(plateaus[i], 2.0f * (i + 1), 1e-4f) << i;
    EXPECT_NEAR(body->position().x, 0.0f, 1e-6f);
}

TEST_F(TweenAnimationTest, ARotateStepAddsItsAnglesToTheStartEachRepetition) {
    auto* turn = MakePhysical<TweenAnimationRotatePhysical>();
    TweenAnimationData step;
    step.value = Vector3(0, 90, 0);
    step.animationTime = 0.25f;
    turn->animations = {step};
    turn->delayBetweenCycle = 0.5f;
    turn->gameObject()->SetActive(true);

    std::vector<float> yaw;
    for (int i = 0; i < 60 * 3; ++i) {
        World::Step();
        // Turning a quaternion into angles leaves tiny noise, and Plateaus compares exactly, so
        // the yaw is rounded to a thousandth of a degree.
        yaw.push_back(std::round(body->rotation().eulerAngles().y * 1000.0f) / 1000.0f);
    }
    std::vector<float> plateaus = Plateaus(yaw, 10);
    ASSERT_GE(plateaus.size(), 3u);
    // A fourth turn would bring the yaw back round to 0, so the check stops at the three rests
    // before the wrap.
    EXPECT_NEAR(plateaus[0], 90.0f, 0.01f);
    EXPECT_NEAR(plateaus[1], 180.0f, 0.01f);
    EXPECT_NEAR(plateaus[2], 270.0f, 0.01f);
}

TEST_F(TweenAnimationTest, ADisableEndsTheCycleAndTheNextEnableStartsAfresh) {
    World::SetFixedFrameDelta(0.25f);
    TweenAnimationAlphaUI* fade = MakeFade();
    fade->animations = {Step(1.0f, 1.0f), Step(0.0f, 1.0f)};
    fade->gameObject()->SetActive(true);
    // Two of the four frames of the first step, so the disable lands in the middle of it.
    World::StepFrames(2);
    fade->SetEnabled(false);  // the component only: its object stays active
    // The step under way finishes its pass; nothing follows it.
    World::StepFrames(12);
    EXPECT_EQ(group->alpha(), 1.0f);
    fade->SetEnabled(true);
    // The enable itself puts the opacity back to the start value, before any frame runs. Three
    // frames later the four-frame step must still be under way, which shows that it began anew.
    EXPECT_EQ(group->alpha(), 0.0f);
    World::StepFrames(3);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
}

}  // namespace
}  // namespace Vantu::UI
