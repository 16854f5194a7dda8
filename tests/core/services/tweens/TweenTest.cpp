/*
 * Drives tweens through a simulated frame loop and compares what they deliver with an exact list
 * of named events. Callbacks made by Mark and MarkValue append entries such as "v=2.5@1" to the
 * shared events list, the number after @ being the frame. A test builds a tween with TweenTo,
 * chains setters on it and then steps the world. The expected numbers rest on a frame of a quarter
 * second, so a tween of length 1 ends in frame 4.
 */
#include "TweenFixture.h"

#include <engine/core/LogCapture.h>
#include <engine/core/Object.h>
#include <engine/math/AnimationCurve.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;
using Events = std::vector<std::string>;

namespace {

class Tweens : public TweenFixture {};

TEST_F(Tweens, ValueTweenWaitsAFrameThenStepsAtEachEndOfFrameFromStartToExactTarget) {
    MarkLateUpdates();
    TweenPtr tween = TweenExtensions::TweenTo(host(), 0, 10, 1, MarkValue("v"))->OnStart(Mark("start"))->OnComplete(
        Mark("complete"));
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_TRUE(events.empty());

    // The tween needs four frames; the two extra ones show that nothing fires after completion.
    World::StepFrames(6);

    // The first step runs in the routine phase (before LateUpdate), the
    // later ones at the end of each frame; the first frame's time counts
    // for both of its steps.
    EXPECT_EQ(events, (Events{"start@1", "v=0@1", "late@1", "v=2.5@1", "late@2", "v=5@2", "late@3", "v=7.5@3",
                              "late@4", "v=10@4", "complete@4", "late@5", "late@6"}));
    EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(Tweens, ZeroDurationDeliversTheTargetOnceInTheFrameAfterTheBuild) {
    TweenExtensions::TweenTo(host(), 0, 10, 0, MarkValue("v"))->OnComplete(Mark("complete"));
    World::StepFrames(4);
    EXPECT_EQ(events, (Events{"v=10@1", "complete@1"}));
}

TEST_F(Tweens, LoopsPlayTheirPassesAndCompleteOnce) {
    struct Case {
        int loops;
        LoopType type;
        float duration;
        int passes;
        // At a length of 0.5, Increment calls OnStart for each pass, Restart once for the whole
        // run.
        int starts;
    };
    const Case cases[] = {
        {0, LoopType::Restart, 0.5f, 1, 1},
        {1, LoopType::Restart, 0.5f, 1, 1},
        {3, LoopType::Restart, 0.5f, 3, 1},
        {3, LoopType::Increment, 0.5f, 3, 3},
        // A pass of no length ends with its timer at 0: every pass starts again.
        {3, LoopType::Restart, 0.0f, 3, 3},
        {2, LoopType::None, 0.5f, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops) + " type " + std::to_string(static_cast<int>(c.type)) +
                     " duration " + Number(c.duration));
        events.clear();
        TweenExtensions::TweenTo(host(), 0, 10, c.duration, MarkValue("v"))
            ->SetLoops(c.loops, c.type)
            ->OnStart(Mark("start"))
            ->OnComplete(Mark("complete"));
        World::StepFrames(30);
        // The three Increment passes each end on 10; they don't build up to 20 and 30.
        EXPECT_EQ(Count("v=10@"), c.passes);
        EXPECT_EQ(Count("start@"), c.starts);
        EXPECT_EQ(Count("complete@"), 1);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().rfind("complete@", 0), 0u) << "completion comes after the last pass";
    }
}

TEST_F(Tweens, NegativeLoopsRunUntilStopped) {
    TweenPtr endless = TweenExtensions::TweenTo(host(), 0, 10, 0.5f, MarkValue("v"))
                           ->SetLoops(-1, LoopType::Restart)
                           ->OnComplete(Mark("complete"));
    // Passes of no length still let the frame end.
    TweenPtr instant = TweenExtensions::TweenTo(host(), 0, 1, 0, MarkValue("instant"))->SetLoops(-1, LoopType::Restart);

    World::StepFrames(40);
    // A pass of 0.5 needs two frames or a little more, so 40 frames leave ample room above these
    // bounds.
    EXPECT_GE(Count("v=10@"), 10);
    EXPECT_GE(Count("instant=1@"), 20);
    EXPECT_EQ(Count("complete@"), 0);
    EXPECT_TRUE(endless->IsPlaying());

    endless->Stop();
    instant->Stop();
    events.clear();
    World::StepFrames(10);
    EXPECT_TRUE(events.empty());
}

TEST_F(Tweens, TimeBasesAdvanceByScaledUnscaledOrConstantSteps) {
    struct Case {
        // Slows Normal steps but not Unscaled ones: 0.5 turns the quarter-second step into 0.125,
        // so a length of 1 takes 8 frames instead of 4.
        float timeScale;
        UpdateType update;
        // Sets the step for UpdateType::Constant: a rate of 8 gives steps of 1/8 and so 8 frames.
        int targetFrameRate;
        int completesInFrame;  // 0: never
    };
    const Case cases[] = {
        {1.0f, UpdateType::Normal, -1, 4},    {0.0f, UpdateType::Normal, -1, 0},   {0.0f, UpdateType::None, -1, 0},
        {0.5f, UpdateType::Normal, -1, 8},    {0.0f, UpdateType::Unscaled, -1, 4}, {0.5f, UpdateType::Unscaled, -1, 4},
        {0.0f, UpdateType::Constant, 8, 8},   {1.0f, UpdateType::Constant, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + Number(c.timeScale) + " update " + std::to_string(static_cast<int>(c.update)));
        // Each case gets a fresh world and host; scale and frame rate are set afterwards, so the
        // reset can't undo them.
        World::Reset();
        SetUp();
        events.clear();
        Time::SetTimeScale(c.timeScale);
        Application::SetTargetFrameRate(c.targetFrameRate);
        const int built = Time::frameCount();
        TweenExtensions::TweenTo(host(), 0, 1, 1, MarkValue("v"))
            ->SetUpdate(c.update)
            ->OnStart(Mark("start"))
            ->OnComplete(Mark("complete"));
        World::StepFrames(20);
        // A frozen clock still lets the pass start after the one-frame wait.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "start@" + std::to_string(built + 1));
        EXPECT_EQ(Count("start@"), 1);
        if (c.completesInFrame == 0) {
            EXPECT_EQ(Count("complete@"), 0);
            EXPECT_EQ(Count("v=0@"), static_cast<int>(events.size()) - 1) << "a frozen pass keeps delivering its start";
        } else {
            EXPECT_EQ(events.back(), "complete@" + std::to_string(built + c.completesInFrame));
        }
    }
}

TEST_F(Tweens, OutsidePlayModeAPassEndsAtItsNextStep) {
    Application::SetIsPlaying(false);
    // In play mode this length would take 400 frames; here both ends of the range arrive in frame
    // 1.
    TweenExtensions::TweenTo(host(), 0, 10, 100, MarkValue("v"))->OnComplete(Mark("complete"));
    World::StepFrames(3);
    EXPECT_EQ(events, (Events{"v=0@1", "v=10@1", "complete@1"}));
}

TEST_F(Tweens, SettersAfterTheBuildLandBeforeTheFirstPass) {
    std::vector<float> values;
    // The setters run after TweenTo has returned, yet shape the first pass because it waits a
    // frame. InQuad squares the progress: at 0.25 the value is 10 * 0.0625 = 0.625.
    TweenExtensions::TweenTo(host(), 0, 10, 1, [&values](float v) { values.push_back(v); })
        ->SetEase(Ease::InQuad)
        ->SetLoops(2, LoopType::Restart)
        ->OnStart(Mark("start"));
    World::StepFrames(12);
    EXPECT_EQ(values, (std::vector<float>{0, 0.625f, 2.5f, 5.625f, 10, 0, 0.625f, 2.5f, 5.625f, 10}));
    EXPECT_EQ(events, (Events{"start@1"}));
}

TEST_F(Tweens, ACurveReplacesEasingAndRangeButTheLastStepDeliversTheTarget) {
    // The curve runs from 5 to 7, neither of them an end of the 0 to 10 range, so the values show
    // which of the two supplied them.
    const AnimationCurve curve{Keyframe(0, 5), Keyframe(0.5f, 9), Keyframe(1, 7)};
    std::vector<float> values;
    TweenExtensions::TweenTo(host(), 0, 10, 1, [&values](float v) { values.push_back(v); })
        ->SetEase(Ease::OutBounce)
        ->SetEase(curve);
    World::StepFrames(6);
    ASSERT_EQ(values.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(values[static_cast<std::size_t>(i)], curve.Evaluate(i * 0.25f));
    // The curve itself would give 7 here.
    EXPECT_EQ(values.back(), 10.0f);
}

TEST_F(Tweens, ATweenOnAnInactiveObjectWarnsAndNeverRuns) {
    LogCapture log;
    GameObject* sleeper = GameObject::Create("Sleeper");
    auto* sleeperHost = sleeper->AddComponent<TweensHost>();
    sleeper->SetActive(false);

    TweenPtr tween = TweenExtensions::TweenTo(sleeperHost, 0, 1, 0, MarkValue("v"))->OnStart(Mark("start"))->OnComplete(
        Mark("complete"));
    // Waking the object before the first frame doesn't help: it was inactive when the tween was
    // built.
    sleeper->SetActive(true);
    World::StepFrames(5);

    EXPECT_TRUE(log.Contains("Trying to play tween on disabled object Sleeper"));
    EXPECT_TRUE(log.errors().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(Tweens, DeactivatingOrDestroyingTheHostEndsTheTweenWithoutCompletion) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        events.clear();
        GameObject* object = GameObject::Create("Mover");
        auto* mover = object->AddComponent<TweensHost>();
        TweenPtr tween = TweenExtensions::TweenTo(mover, 0, 1, 1, MarkValue("v"))->OnComplete(Mark("complete"));
        World::StepFrames(2);
        // Without this, the comparison below could pass on a tween that never ran.
        ASSERT_GT(events.size(), 0u);

        if (destroy) {
            Object::Destroy(object);
            World::Step();  // the destruction takes effect at the end of the frame
        } else {
            object->SetActive(false);
        }
        // Counted after the destroying frame, since the tween may still step within it.
        const std::size_t seen = events.size();
        World::StepFrames(2);
        // Reactivation must not resume the tween; the six frames that follow would be enough to
        // finish its remaining half.
        if (!destroy) object->SetActive(true);
        World::StepFrames(6);
        tween->Stop();  // the host may be gone: still safe

        EXPECT_EQ(events.size(), seen);
        EXPECT_EQ(Count("complete@"), 0);
    }
}

TEST_F(Tweens, StopHaltsTheRunEvenFromItsOwnCallbackAndLeavesIsPlaying) {
    TweenPtr tween;
    int calls = 0;
    // Captured by reference because tween is assigned after TweenTo returns; the first call comes
    // a frame later.
    tween = TweenExtensions::TweenTo(host(), 0, 10, 1, [&tween, &calls](float) {
                if (++calls == 2) tween->Stop();
            })->OnComplete(Mark("complete"));
    World::StepFrames(8);
    // Both calls fall in frame 1, which has a start step and an end-of-frame step.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Count("complete@"), 0);
    // Unlike completion, Stop leaves the flag set, so IsPlaying can't tell a stopped tween from a
    // running one.
    EXPECT_TRUE(tween->IsPlaying());
}

}  // namespace
