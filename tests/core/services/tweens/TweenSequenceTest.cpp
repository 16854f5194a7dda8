/*
 * Checks how a sequence plays its children: their order, loops, stopping, time base, the loss of
 * the host and empty input. Tests hand children to TweenSequence, step the world in frames of 0.25
 * s and compare the event log that Mark and MarkValue fill. The first pass begins while the
 * sequence is being built, so an OnStart chained on afterwards is first heard on the second pass,
 * and several expected counts follow from that.
 */
#include "TweenFixture.h"

#include <engine/core/LogCapture.h>
#include <engine/core/Object.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;
using Events = std::vector<std::string>;

namespace {

class TweenSequences : public TweenFixture {
protected:
    /// The events without their frame stamps.
    Events Order() const {
        // Drops the stamp so that order can be compared without fixing exact frames: "a=1@3"
        // becomes "a=1".
        Events order;
        for (const std::string& event : events) order.push_back(event.substr(0, event.find('@')));
        return order;
    }

    // Logs the start, each value and the completion under one name, so a test can follow a single
    // child by its prefix.
    TweenPtr Child(const std::string& name, float duration) {
        return TweenExtensions::TweenTo(host(), 0, 1, duration, MarkValue(name))
            ->OnStart(Mark(name + ".start"))
            ->OnComplete(Mark(name + ".complete"));
    }
};

TEST_F(TweenSequences, ChildrenPlayInOrderAndTheSequenceStartsDuringItsBuild) {
    // a lasts exactly one frame, so it logs only the values 0 and 1. b has no length and logs only
    // its end value.
    TweenPtr sequence = TweenExtensions::TweenSequence(
        host(), {Child("a", 0.25f), TweenExtensions::TweenCallback(host(), Mark("callback")), Child("b", 0)});
    EXPECT_TRUE(events.empty()) << "a callback tween never runs during the build";
    // The first pass has started already: this one first runs on the second.
    sequence->SetLoops(2, LoopType::Restart)->OnStart(Mark("seq.start"))->OnComplete(Mark("seq.complete"));

    World::StepFrames(30);

    // Each child plays once per pass (its own run was cancelled by the
    // sequence); on the replay, Restart children do not start again.
    EXPECT_EQ(Order(), (Events{"a.start", "a=0", "a=1", "a.complete", "callback", "b.start", "b=1", "b.complete",
                               "seq.start", "a=0", "a=1", "a.complete", "callback", "b.start", "b=1", "b.complete",
                               "seq.complete"}))
        << "b has no length, so its timer lets it start again";
    EXPECT_FALSE(sequence->IsPlaying());
}

TEST_F(TweenSequences, RepeatingChildrenStartAgainOnlyWithIncrementAndPlayTheirOwnLoopsOnce) {
    for (LoopType type : {LoopType::Restart, LoopType::Increment}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Both rounds use the same names, so entries left from the first would inflate the second
        // round's counts.
        events.clear();
        TweenPtr child = Child("c", 0.5f)->SetLoops(2, LoopType::Restart);
        TweenExtensions::TweenSequence(host(), {child})->SetLoops(3, type)->OnComplete(Mark("seq.complete"));
        World::StepFrames(40);
        // The child takes the sequence's loop type when the sequence starts
        // it; the first pass began during the build, before SetLoops, so it
        // ran with the default Restart. The child's own two passes are spent
        // on that first pass.
        EXPECT_EQ(Count("c=1@"), 4);
        // The first pass plays the child twice and the other two once each, hence 2 + 1 + 1 = 4
        // above. Increment starts the child anew in each of the 3 passes, Restart only in the
        // first.
        EXPECT_EQ(Count("c.start@"), type == LoopType::Increment ? 3 : 1);
        EXPECT_EQ(Count("c.complete@"), 3);
        EXPECT_EQ(Count("seq.complete@"), 1);
    }
}

TEST_F(TweenSequences, AnEndlessDelayAndCallbackRunsTheCallbackAboutEverySecond) {
    std::vector<int> calls;
    TweenExtensions::TweenSequence(host(), {TweenExtensions::TweenDelay(host(), 1),
                                            TweenExtensions::TweenCallback(host(), [&calls] {
                                                calls.push_back(Time::frameCount());
                                            })})
        ->SetLoops(-1, LoopType::Restart);
    World::StepSeconds(20);

    // 20 s is 80 frames, and even at the longest accepted interval of 8 frames that leaves room
    // for 10 calls.
    ASSERT_GE(calls.size(), 10u);
    const int framesPerSecond = static_cast<int>(1.0f / FRAME);
    for (std::size_t i = 1; i < calls.size(); ++i) {
        const int interval = calls[i] - calls[i - 1];
        // Equal intervals show a steady rhythm. The delay alone takes 4 frames, and up to 4 more
        // are accepted on top.
        EXPECT_EQ(interval, calls[1] - calls[0]);
        EXPECT_GE(interval, framesPerSecond);
        EXPECT_LE(interval, framesPerSecond + 4);
    }
}

TEST_F(TweenSequences, StoppingDuringTheSecondChildLetsItFinishAndNothingFollows) {
    TweenPtr sequence;
    // The lambda holds a reference because sequence is still null here. It is assigned in the next
    // statement, well before b starts, as a plays for 0.5 s first.
    TweenPtr second = Child("b", 0.5f)->OnStart([&sequence] { sequence->Stop(); });
    sequence = TweenExtensions::TweenSequence(host(), {Child("a", 0.5f), second, Child("c", 0.5f)})
                   ->OnComplete(Mark("seq.complete"));
    World::StepFrames(30);

    EXPECT_EQ(Count("a.complete@"), 1);
    EXPECT_EQ(Count("b=1@"), 1) << "the started child runs its pass to the end";
    EXPECT_EQ(Count("b.complete@"), 1);
    // The bare prefix covers the start, values and completion of c at once; no other entry here
    // begins with that letter.
    EXPECT_EQ(Count("c"), 0);
    EXPECT_EQ(Count("seq.complete@"), 0);
}

TEST_F(TweenSequences, SwitchingTheTimeBaseAlsoSwitchesTheRunningChild) {
    Time::SetTimeScale(0);
    TweenPtr sequence = TweenExtensions::TweenSequence(host(), {TweenExtensions::TweenDelay(host(), 1)->OnComplete(
                                                                   Mark("delay.complete"))})
                            ->OnComplete(Mark("seq.complete"));
    World::StepFrames(10);
    EXPECT_TRUE(events.empty());

    sequence->SetUpdate(UpdateType::Unscaled);
    // 2.5 s of unscaled time covers the 1 s delay. If only the sequence had switched, the delay
    // would still wait on scaled time, which stands at 0.
    World::StepFrames(10);
    EXPECT_EQ(Order(), (Events{"delay.complete", "seq.complete"}));
}

TEST_F(TweenSequences, DestroyingTheHostMidSequenceEndsItQuietly) {
    LogCapture log;
    GameObject* object = GameObject::Create("Panel");
    auto* panel = object->AddComponent<TweensHost>();
    // The fixture's Child builds on host(), which survives this test, so these children are built
    // on the panel instead.
    auto child = [&](const std::string& name) {
        return TweenExtensions::TweenTo(panel, 0, 1, 1, MarkValue(name))->OnComplete(Mark(name + ".complete"));
    };
    TweenExtensions::TweenSequence(panel, {child("a"), child("b")})->OnComplete(Mark("seq.complete"));
    World::StepFrames(2);
    Object::Destroy(object);
    // One frame lets the destruction take effect before the events are counted; after that the log
    // must not grow.
    World::StepFrames(1);
    const std::size_t seen = events.size();
    World::StepFrames(20);

    EXPECT_EQ(events.size(), seen);
    EXPECT_EQ(Count("a.complete@") + Count("b") + Count("seq.complete@"), 0);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(TweenSequences, AnEmptySequenceCompletesDuringItsBuildAndStartCallbacksPrecedeEveryPass) {
    TweenPtr empty = TweenExtensions::TweenSequence(host(), {});
    // With no child to wait for, the sequence is over before any frame is stepped.
    EXPECT_FALSE(empty->IsPlaying());

    int passes = 0;
    // The only child takes no time, so an endless loop that ran its passes back to back would
    // never let a step return.
    TweenPtr endless = TweenExtensions::TweenSequence(host(), {TweenExtensions::TweenCallback(host(), {})});
    endless->SetLoops(-1, LoopType::Restart)->OnStart([&passes] { ++passes; });
    World::StepFrames(10);
    EXPECT_GT(passes, 0);
    EXPECT_TRUE(endless->IsPlaying());
    // The start callback refers to the local passes, so the loop is ended before that variable
    // goes.
    endless->Stop();
}

}  // namespace
