/*
 * Tests coroutine routines that are started on a behaviour and resumed by stepping the world.
 * Small routines log as they pass each wait, often with the frame number, and the tests compare
 * the whole log, so both order and timing are checked. Tracer objects inside the routines add an
 * entry when a frame is torn down, which shows that a stopped routine is cleaned up and not merely
 * left waiting. Table-driven tests reset the world for each case and must then create new hosts.
 */
#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/Routine.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>

#include <gtest/gtest.h>
#include "tests/support/HookProbe.h"
#include "tests/support/WorldTest.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Log = std::vector<std::string>;

namespace {
/// Logs "<name>~" when a routine's frame is destroyed.
struct Tracer {
    // The log is not owned and must outlive the routine, since it is written from the destructor.
    Log* log;
    std::string name;
    // Tracers are brace-initialised in place, so no temporary copy adds a second entry.
    ~Tracer() { log->push_back(name + "~"); }
};

// The result goes out through a pointer that must stay valid until the routine ends. It is written
// once, so a caller's starting value of -1 means that the wait never came due, and extra frames do
// not change it.
template <class Wait>
Routine ResumeAfter(Wait wait, int* resumedAt) {
    co_await wait;
    *resumedAt = Time::frameCount();
}

// The first entry is logged before any wait, which tells a start that runs at once from one that
// is put off to the next step. The loop has no end, so the routine runs until it is stopped.
Routine Counter(Log* log, std::string name) {
    log->push_back(name + ".start");
    for (int i = 1;; ++i) {
        co_await NextFrame{};
        log->push_back(name + "." + std::to_string(i));
    }
}

Routine Child(Log* log, int frames) {
    Tracer tracer{log, "child"};
    log->push_back("child.start");
    co_await WaitFrames(frames);
    log->push_back("child.end@" + std::to_string(Time::frameCount()));
}

Routine Parent(Log* log, int childFrames) {
    Tracer tracer{log, "parent"};
    log->push_back("parent.start");
    // The child runs as part of this routine: its code up to the first wait runs here, and the
    // parent goes on in the same frame in which the child ends.
    co_await Child(log, childFrames);
    log->push_back("parent.after@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    log->push_back("parent.end");
}

// The handle is a copy held in the coroutine frame, so emptying the caller's handle does not
// affect this wait.
Routine AwaitHandle(Log* log, RoutineHandle other) {
    co_await other;
    log->push_back("waiter.resumed@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    log->push_back("waiter.next");
}

// The handle comes by pointer because it does not exist yet when the routine is created. It is
// read after the first wait, by which time StartRoutine has returned and the caller has stored it.
Routine StopsItself(Log* log, Behaviour* host, RoutineHandle* self) {
    Tracer tracer{log, "self"};
    co_await NextFrame{};
    host->StopRoutine(*self);
    // The first call has emptied the handle it was given, so this one passes an empty handle.
    host->StopRoutine(*self);  // again: a no-op
    log->push_back("runs on to its next wait");
    co_await NextFrame{};
    log->push_back("never");
}

Routine Throws(Log* log) {
    Tracer tracer{log, "thrower"};
    co_await NextFrame{};
    // Thrown after a wait, so it surfaces during a world step and not inside the StartRoutine
    // call.
    throw std::runtime_error("routine failed");
}

Routine EveryEndOfFrame(Log* log) {
    for (;;) {
        co_await WaitForEndOfFrame{};
        log->push_back("eof@" + std::to_string(Time::frameCount()));
    }
}

// The same wait object is awaited on each pass, so this also shows that a wait can be used again
// after it has been served.
template <class Wait>
Routine EveryWait(Log* log, Wait wait) {
    for (;;) {
        co_await wait;
        log->push_back("@" + std::to_string(Time::frameCount()));
    }
}

/// Waits on a predicate that may end its own routine while it is checked.
Routine WaitsOn(Log* log, std::function<bool()> predicate) {
    Tracer tracer{log, "waiter"};
    co_await WaitUntil(std::move(predicate));
    log->push_back("never");
}

Routine DestroysItsHost(Log* log, GameObject* host) {
    Tracer tracer{log, "destroyer"};
    co_await NextFrame{};
    // This destroys the behaviour that is running this coroutine. The frame must survive until the
    // next wait, because the lines after it still use the log parameter.
    Object::DestroyImmediate(host);
    log->push_back("after destroy");
    co_await NextFrame{};
    log->push_back("never");
}

/// Its Start is a routine.
class SlowStarter : public Behaviour {
public:
    Log log;

protected:
    Routine StartAsRoutine() override {
        log.push_back("start@" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        log.push_back("started@" + std::to_string(Time::frameCount()));
    }
};

class Routines : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<HookProbe>();
    }
    // A plain pointer into the world. World::Reset destroys the object, so a test that resets must
    // assign a new host before using this again.
    HookProbe* host = nullptr;
    Log log;
};
}  // namespace

TEST_F(Routines, AStartedRoutineRunsToItsFirstWaitAtOnce) {
    RoutineHandle handle = host->StartRoutine(Counter(&log, "r"));
    EXPECT_EQ(log, Log{"r.start"});
    EXPECT_TRUE(handle.IsRunning());
    World::StepFrames(2);
    EXPECT_EQ(log, (Log{"r.start", "r.1", "r.2"}));
}

TEST_F(Routines, EachWaitResumesInTheFrameItCallsFor) {
    World::SetFixedFrameDelta(0.1f);  // fixed steps of 0.05 s: two a frame
    struct Case {
        const char* name;
        std::function<Routine(int*)> start;
        int expectedFrame;
    };
    // Expected frames count from 0 at the start. With 0.1 s frames a 0.25 s wait is short at 0.2
    // and met at 0.3, hence frame 3.
    const std::vector<Case> cases = {
        {"next frame", [](int* f) { return ResumeAfter(NextFrame{}, f); }, 1},
        {"three frames", [](int* f) { return ResumeAfter(WaitFrames(3), f); }, 3},
        {"end of frame", [](int* f) { return ResumeAfter(WaitForEndOfFrame{}, f); }, 1},
        {"fixed step", [](int* f) { return ResumeAfter(WaitForFixedUpdate{}, f); }, 1},
        {"0.25 scaled seconds", [](int* f) { return ResumeAfter(WaitForSeconds(0.25f), f); }, 3},
        {"0.25 real seconds", [](int* f) { return ResumeAfter(WaitForSecondsRealtime(0.25f), f); }, 3},
        {"until frame 2", [](int* f) { return ResumeAfter(WaitUntil([] { return Time::frameCount() >= 2; }), f); }, 2},
        {"while before frame 4",
         [](int* f) { return ResumeAfter(WaitWhile([] { return Time::frameCount() < 4; }), f); }, 4},
        {"a predicate already true still waits a frame",
         [](int* f) { return ResumeAfter(WaitUntil([] { return true; }), f); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        // Set after the reset, so that each case begins from the same frame length whatever the
        // reset does to it.
        World::SetFixedFrameDelta(0.1f);
        auto* h = GameObject::Create("Host")->AddComponent<HookProbe>();
        int resumedAt = -1;
        h->StartRoutine(c.start(&resumedAt));
        // Six frames go past the latest expected one, so a wait that resumes late fails with its
        // real frame number and not with -1.
        World::StepFrames(6);
        EXPECT_EQ(resumedAt, c.expectedFrame);
    }
}

TEST_F(Routines, ScaledWaitsStopWithTimeAndRealOnesDoNot) {
    World::SetFixedFrameDelta(0.1f);
    // With a scale of 0 frames still pass, but scaled time stays at 0.
    Time::SetTimeScale(0.0f);
    int scaled = -1;
    int real = -1;
    host->StartRoutine(ResumeAfter(WaitForSeconds(0.2f), &scaled));
    host->StartRoutine(ResumeAfter(WaitForSecondsRealtime(0.2f), &real));
    World::StepFrames(10);
    EXPECT_EQ(scaled, -1);
    EXPECT_EQ(real, 2);
    EXPECT_EQ(Time::time(), 0.0f);
    Time::SetTimeScale(2.0f);
    World::Step();
    // Frame 11 is the first with moving time: 0.1 s at scale 2 adds 0.2 s, which is the whole
    // wait.
    EXPECT_EQ(scaled, 11);
}

TEST_F(Routines, ANestedChildRunsInsideItsParent) {
    host->StartRoutine(Parent(&log, 2));
    EXPECT_EQ(log, (Log{"parent.start", "child.start"}));
    World::StepFrames(3);
    EXPECT_EQ(log, (Log{"parent.start", "child.start", "child.end@2", "child~", "parent.after@2", "parent.end",
                        "parent~"}));
}

TEST_F(Routines, StoppingTheParentEndsTheChildFirst) {
    RoutineHandle parent = host->StartRoutine(Parent(&log, 5));
    World::Step();
    host->StopRoutine(parent);
    // The child's tracer comes before the parent's: the inner frame is torn down while the outer
    // one still exists. No ".end" or ".after" entry appears, as neither body is resumed.
    EXPECT_EQ(log, (Log{"parent.start", "child.start", "child~", "parent~"}));
    EXPECT_FALSE(parent.IsRunning());
    EXPECT_TRUE(parent.empty()) << "the handle given by reference is emptied";
    World::StepFrames(6);
    // The six further frames would have covered the child's five-frame wait, so an unchanged size
    // shows that nothing was left registered.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Routines, AWaiterOnAHandleResumesWhenItEndsForAnyReasonAndIsNotStoppedWithIt) {
    auto* other = GameObject::Create("Other")->AddComponent<HookProbe>();
    struct Case {
        const char* name;
        std::function<void(HookProbe* awaitedHost, RoutineHandle& awaited)> end;
        int expectedFrame;
    };
    // Left alone, the awaited routine ends in frame 3 and the waiter resumes in that same frame.
    // The other two cases end it before the first step, at frame 0, and the waiter resumes in
    // frame 1 and not inside the stopping call.
    const std::vector<Case> cases = {
        {"finishes", [](HookProbe*, RoutineHandle&) {}, 3},
        {"is stopped", [](HookProbe* h, RoutineHandle& r) { h->StopRoutine(r); }, 1},
        {"loses its host", [](HookProbe* h, RoutineHandle&) { Object::DestroyImmediate(h->gameObject()); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        log.clear();
        host = GameObject::Create("Host")->AddComponent<HookProbe>();
        other = GameObject::Create("Other")->AddComponent<HookProbe>();
        int ended = -1;
        RoutineHandle awaited = other->StartRoutine(ResumeAfter(WaitFrames(3), &ended));
        RoutineHandle waiter = host->StartRoutine(AwaitHandle(&log, awaited));
        c.end(other, awaited);
        // The slowest case resumes in frame 3 and needs one more frame for its last entry.
        World::StepFrames(4);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "waiter.resumed@" + std::to_string(c.expectedFrame));
        EXPECT_EQ(log.back(), "waiter.next");
        EXPECT_FALSE(waiter.IsRunning());
    }
}

TEST_F(Routines, StopFromInsideTheRoutineIsSafe) {
    RoutineHandle self;
    self = host->StartRoutine(StopsItself(&log, host, &self));
    World::StepFrames(3);
    // A stop from inside takes effect at the next wait: the running stretch completes, then the
    // frame is destroyed and "never" is not reached.
    EXPECT_EQ(log, (Log{"runs on to its next wait", "self~"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(Routines, StartingOnAHostInactiveInHierarchyLogsAnErrorAndGivesAnEmptyHandle) {
    LogCapture capture;
    host->gameObject()->SetActive(false);
    RoutineHandle handle = host->StartRoutine(Counter(&log, "r"));
    EXPECT_TRUE(handle.empty());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.empty());
    // The refused routine logged nothing, so its body did not even run to the first wait.
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_TRUE(capture.Contains("'Host' is inactive"));
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
    LogCapture capture;
    RoutineHandle thrower = host->StartRoutine(Throws(&log));
    host->StartRoutine(AwaitHandle(&log, thrower));
    RoutineHandle survivor = host->StartRoutine(Counter(&log, "r"));
    World::StepFrames(2);
    EXPECT_FALSE(thrower.IsRunning());
    EXPECT_TRUE(survivor.IsRunning());
    // The thrower ends early in frame 1, but its waiter resumes after the counter, although it was
    // started before it. Its next wait is therefore registered after the counter's too, which
    // gives "r.2" before "waiter.next" in frame 2.
    EXPECT_EQ(log, (Log{"r.start", "thrower~", "r.1", "waiter.resumed@1", "r.2", "waiter.next"}));
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_EQ(capture.errors()[0].type, LogType::Exception);
    EXPECT_EQ(capture.errors()[0].message, "routine failed");
}

TEST_F(Routines, DeactivatingTheHostStopsItsRoutinesButDisablingItDoesNot) {
    RoutineHandle handle = host->StartRoutine(Counter(&log, "r"));
    host->SetEnabled(false);
    World::Step();
    EXPECT_TRUE(handle.IsRunning());
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    host->gameObject()->SetActive(true);
    World::StepFrames(2);
    // "r.1" comes from the frame with the behaviour disabled. Nothing follows after reactivation,
    // so a routine stopped by deactivation is not picked up again.
    EXPECT_EQ(log, (Log{"r.start", "r.1"}));
}

TEST_F(Routines, ARoutineThatDestroysItsHostRunsOnToItsNextWaitAndEnds) {
    host->StartRoutine(DestroysItsHost(&log, host->gameObject()));
    World::StepFrames(3);
    EXPECT_EQ(log, (Log{"after destroy", "destroyer~"}));
}

TEST_F(Routines, StopAllRoutinesEndsEveryRoutineOfTheHost) {
    auto* other = GameObject::Create("Other")->AddComponent<HookProbe>();
    RoutineHandle a = host->StartRoutine(Counter(&log, "a"));
    RoutineHandle b = host->StartRoutine(Counter(&log, "b"));
    RoutineHandle c = other->StartRoutine(Counter(&log, "c"));
    host->StopAllRoutines();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning());
}

TEST_F(Routines, AWaitRegisteredWhileItsPhaseIsServedWaitsForTheNextOccurrence) {
    host->StartRoutine(EveryEndOfFrame(&log));
    World::StepFrames(3);
    // The routine renews its wait while end-of-frame waits are being served. If the new wait
    // joined the same pass, the loop would never leave the first frame.
    EXPECT_EQ(log, (Log{"eof@1", "eof@2", "eof@3"}));

    // The next occurrence of a fixed step may come in the same frame; a zero
    // wait renewed while the frame's waits are served still waits a frame.
    World::Reset();
    World::SetFixedFrameDelta(0.1f);  // two fixed steps a frame
    host = GameObject::Create("Host")->AddComponent<HookProbe>();
    Log fixed;
    Log zero;
    host->StartRoutine(EveryWait<WaitForFixedUpdate>(&fixed, WaitForFixedUpdate{}));
    host->StartRoutine(EveryWait<WaitForSeconds>(&zero, WaitForSeconds(0.0f)));
    World::StepFrames(2);
    // Each frame's two fixed steps serve the wait once each, so every frame number appears twice.
    EXPECT_EQ(fixed, (Log{"@1", "@1", "@2", "@2"}));
    EXPECT_EQ(zero, (Log{"@1", "@2"}));
}

TEST_F(Routines, AStartThatIsARoutineRunsOnItsBehaviour) {
    auto* starter = GameObject::Create("S")->AddComponent<SlowStarter>();
    World::StepFrames(3);
    // Start runs in the first step and not in AddComponent, and its wait then resumes one frame
    // later like that of any started routine.
    EXPECT_EQ(starter->log, (Log{"start@1", "started@2"}));
}

TEST_F(Routines, ManyShortRoutinesReuseTheirFrames) {
    // Thousands of starts and ends must neither leak nor slow down; the
    // sanitizer build checks that every frame is given back.
    int resumed = 0;
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 100; ++i) {
            // Each round starts 100 routines that end in that round's step, so 5000 frames are
            // created in all but few need to exist together.
            host->StartRoutine(ResumeAfter(NextFrame{}, &resumed));
        }
        World::Step();
    }
    World::Step();
    RoutineHandle last = host->StartRoutine(Counter(&log, "r"));
    EXPECT_TRUE(last.IsRunning());
}

TEST_F(Routines, APredicateThatEndsItsOwnRoutineFinishesItsCheckFirst) {
    struct Case {
        const char* name;
        std::function<void(HookProbe* host, const RoutineHandle& self)> end;
    };
    const std::vector<Case> cases = {
        {"deactivates the host", [](HookProbe* h, const RoutineHandle&) { h->gameObject()->SetActive(false); }},
        {"destroys the host at once", [](HookProbe* h, const RoutineHandle&) { Object::DestroyImmediate(h->gameObject()); }},
        {"stops the routine", [](HookProbe* h, const RoutineHandle& self) { h->StopRoutine(self); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        log.clear();
        host = GameObject::Create("Host")->AddComponent<HookProbe>();
        // The predicate needs the handle of the routine it belongs to, which is known only once
        // StartRoutine returns. The shared pointer is captured empty and filled by the assignment;
        // this is in time because a predicate is first checked in the next frame.
        auto self = std::make_shared<RoutineHandle>();
        // The captures live in the predicate, which must outlive its own call.
        std::string note = "checked after the end was asked for";
        *self = host->StartRoutine(WaitsOn(&log, [&c, h = host, self, note, log = &log] {
            c.end(h, *self);
            // Reads captures after the routine was told to end. If the predicate were destroyed by
            // that call, note and log would already be gone.
            log->push_back(note);
            return true;
        }));
        World::StepFrames(2);
        // The predicate returned true, yet "never" is missing: the requested end wins over the met
        // condition.
        EXPECT_EQ(log, (Log{"checked after the end was asked for", "waiter~"}));
        EXPECT_FALSE(self->IsRunning());
    }
}
