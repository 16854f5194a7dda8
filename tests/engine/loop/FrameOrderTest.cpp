/*
 * Steps the world frame by frame and compares the exact sequence of calls with a written one.
 * Probe hooks, phase markers and resumed routines all append to the one log in HookProbe, so the
 * order of its entries is the order of the frame. The table in Cases covers objects and routines
 * created, disabled or destroyed part way through a frame. The remaining tests check the number of
 * fixed steps, the clock values and the order of systems within a phase. All of them depend on
 * World::Reset to start from a fresh world and clock.
 */
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>
#include "tests/support/HookProbe.h"
#include "tests/support/WorldTest.h"

#include <functional>
#include <string>
#include <vector>

using Log = std::vector<std::string>;

namespace {
// Writes to the probes' own log, so that markers and routines interleave with the hooks.
void Note(const std::string& entry) { HookProbe::log().push_back(entry); }

// Logs entry once the given wait is over. Both parameters are taken by value because the routine
// outlives the call that starts it: a reference to a temporary string would dangle after the first
// suspension.
template <class Wait>
Routine Mark(Wait wait, std::string entry) {
    co_await wait;
    Note(entry);
}

Routine AwaitLoad(AsyncOperation* operation) {
    co_await operation;
    Note("async-wait");
}

// Starts two routines from within the end-of-frame phase. "inner-eof" must not run in the phase
// that is already under way, so it is logged at the end of the second frame, while "inner-next"
// comes right after that frame's Update.
Routine StartsAtEndOfFrame(Behaviour* host) {
    co_await WaitForEndOfFrame{};
    Note("eof");
    host->StartRoutine(Mark(WaitForEndOfFrame{}, "inner-eof"));
    host->StartRoutine(Mark(NextFrame{}, "inner-next"));
}

HookProbe* MakeProbe(const char* name) { return GameObject::Create(name)->AddComponent<HookProbe>(); }

// arrange runs when P has started and the log is empty. What arrange itself causes is part of
// expected when framesBefore is 0, which is why some lists open with N.Awake and N.OnEnable ahead
// of "[Input]".
struct Case {
    const char* name;
    std::function<void(HookProbe& p)> arrange;
    int framesBefore;  // stepped, then the log is cleared
    int frames;
    Log expected;
};

// One frame: input systems; pending Starts; fixed steps (FixedUpdate, fixed
// routines, physics systems); pending Starts again; Update; frame routines;
// animation systems; LateUpdate; asynchronous operations; layout systems;
// camera systems; end-of-frame routines; destruction.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"every phase of a frame",
         [](HookProbe& p) {
             p.StartRoutine(Mark(WaitForFixedUpdate{}, "fixed-wait"));
             p.StartRoutine(Mark(NextFrame{}, "frame-wait"));
             // Shorter than the 0.05 s frame, so this wait is over within the first frame.
             p.StartRoutine(Mark(WaitForSeconds(0.01f), "time-wait"));
             p.StartRoutine(Mark(WaitForEndOfFrame{}, "eof-wait"));
         },
         0, 1,
         {"[Input]", "P.FixedUpdate", "fixed-wait", "[Physics]", "P.Update", "frame-wait", "time-wait", "[Animation]",
          "P.LateUpdate", "[Layout]", "[Camera]", "eof-wait"}},

        {"created in Update: woken at once, started next frame",
         [](HookProbe& p) {
             p.onUpdate = [](HookProbe& self) {
                 // Clears the hook so that one N is made; otherwise the second frame would create
                 // another and log its Awake too.
                 self.onUpdate = nullptr;
                 MakeProbe("N");
             };
         },
         0, 2,
         {"[Input]", "P.FixedUpdate", "[Physics]", "P.Update", "N.Awake", "N.OnEnable", "[Animation]", "P.LateUpdate",
          "[Layout]", "[Camera]",  //
          "[Input]", "N.Start", "P.FixedUpdate", "N.FixedUpdate", "[Physics]", "P.Update", "N.Update", "[Animation]",
          "P.LateUpdate", "N.LateUpdate", "[Layout]", "[Camera]"}},

        {"created in FixedUpdate: started before this frame's Update",
         [](HookProbe& p) {
             // Starts are run again after the fixed steps. N therefore starts after "[Physics]"
             // but before P.Update, and has no FixedUpdate in this frame because its step has gone
             // by.
             p.onFixedUpdate = [](HookProbe& self) {
                 self.onFixedUpdate = nullptr;
                 MakeProbe("N");
             };
         },
         0, 1,
         {"[Input]", "P.FixedUpdate", "N.Awake", "N.OnEnable", "[Physics]", "N.Start", "P.Update", "N.Update",
          "[Animation]", "P.LateUpdate", "N.LateUpdate", "[Layout]", "[Camera]"}},

        {"deactivated before Start: never started",
         [](HookProbe&) {
             Ref<GameObject> n(MakeProbe("N")->gameObject());
             // Input systems run before the pending Starts, so N is disabled just in time. The
             // marker has the same order but was added earlier, so "[Input]" is logged before
             // N.OnDisable. The system runs again in the second frame, where N is already inactive
             // and nothing more is logged.
             World::AddSystem(FramePhase::Input, 0, [n] {
                 if (n) n->SetActive(false);
             });
         },
         0, 2,
         {"N.Awake", "N.OnEnable", "[Input]", "N.OnDisable", "P.FixedUpdate", "[Physics]", "P.Update", "[Animation]",
          "P.LateUpdate", "[Layout]", "[Camera]",  //
          "[Input]", "P.FixedUpdate", "[Physics]", "P.Update", "[Animation]", "P.LateUpdate", "[Layout]", "[Camera]"}},

        {"destroyed in FixedUpdate: still updated, gone at the end of the frame",
         [](HookProbe& p) {
             Ref<GameObject> n(MakeProbe("N")->gameObject());
             // Destroy only marks the object. N still gets its Update and LateUpdate, and
             // OnDisable and OnDestroy follow after the camera systems.
             p.onFixedUpdate = [n](HookProbe&) { Object::Destroy(n.Get()); };
         },
         0, 1,
         {"N.Awake", "N.OnEnable", "[Input]", "N.Start", "P.FixedUpdate", "N.FixedUpdate", "[Physics]", "P.Update",
          "N.Update", "[Animation]", "P.LateUpdate", "N.LateUpdate", "[Layout]", "[Camera]", "N.OnDisable",
          "N.OnDestroy"}},

        {"a routine started at the end of a frame waits for the next one",
         [](HookProbe& p) { p.StartRoutine(StartsAtEndOfFrame(&p)); }, 0, 2,
         {"[Input]", "P.FixedUpdate", "[Physics]", "P.Update", "[Animation]", "P.LateUpdate", "[Layout]", "[Camera]",
          "eof",  //
          "[Input]", "P.FixedUpdate", "[Physics]", "P.Update", "inner-next", "[Animation]", "P.LateUpdate", "[Layout]",
          "[Camera]", "inner-eof"}},

        {"an asynchronous load completes after LateUpdate, in its fourth frame",
         [](HookProbe& p) {
             SceneManager::RegisterSceneBuilder("Level", [](Scene) { MakeProbe("L"); });
             SceneManager::sceneLoaded += Handler<Scene, LoadSceneMode>::Closure(
                 1, [](Scene s, LoadSceneMode) { Note("loaded " + s.name()); }, "test");
             // Three frames are stepped and their entries dropped, so the list shows the fourth
             // alone. The scene's objects wake first, then the sceneLoaded handler is called, and
             // last the routine waiting on the operation resumes.
             p.StartRoutine(AwaitLoad(SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive)));
         },
         3, 1,
         {"[Input]", "P.FixedUpdate", "[Physics]", "P.Update", "[Animation]", "P.LateUpdate", "L.Awake", "L.OnEnable",
          "loaded Level", "async-wait", "[Layout]", "[Camera]"}},
    };
    return cases;
}

// Adds one logging system to each phase at order 0. Call it after World::Reset, which drops
// systems, and before arrange, so that a case's own systems of the same order run after the
// marker.
void AddPhaseMarkers() {
    const std::pair<FramePhase, const char*> phases[] = {{FramePhase::Input, "[Input]"},
                                                         {FramePhase::Physics, "[Physics]"},
                                                         {FramePhase::Animation, "[Animation]"},
                                                         {FramePhase::Layout, "[Layout]"},
                                                         {FramePhase::Camera, "[Camera]"}};
    for (const auto& [phase, text] : phases) {
        World::AddSystem(phase, 0, [entry = std::string(text)] { Note(entry); });
    }
}
}  // namespace

using FrameOrder = WorldTest;

TEST_F(FrameOrder, PhasesAndHooksRunInTheDocumentedOrder) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        World::Reset();
        World::SetFixedFrameDelta(0.05f);  // exactly one fixed step a frame
        HookProbe* p = MakeProbe("P");
        // Keeps P's Awake, OnEnable and Start out of every expected list.
        World::Step();  // P is started
        AddPhaseMarkers();
        HookProbe::log().clear();
        c.arrange(*p);
        World::StepFrames(c.framesBefore);
        // Cleared only if frames were stepped: with none, this would throw away what arrange has
        // just logged.
        if (c.framesBefore > 0) HookProbe::log().clear();
        World::StepFrames(c.frames);
        EXPECT_EQ(HookProbe::log(), c.expected);
    }
}

TEST_F(FrameOrder, FixedStepsFollowScaledTimeInWholeSteps) {
    struct Case {
        float frameDelta;
        float timeScale;
        int frames;
        int expectedSteps;
    };
    // With a fixed step of 0.05 s, 60 frames of 1/60 s and 10 frames of 0.1 s both add up to 1 s,
    // which is 20 steps. Half speed halves that to 10, and a time scale of 0 gives none.
    for (const auto& c : {Case{1.0f / 60.0f, 1.0f, 60, 20}, Case{0.1f, 1.0f, 10, 20}, Case{0.1f, 0.5f, 10, 10},
                          Case{0.1f, 0.0f, 10, 0}, Case{1.0f, 1.0f, 1, 6}}) {
        SCOPED_TRACE(std::to_string(c.frameDelta) + " x" + std::to_string(c.timeScale));
        World::Reset();
        World::SetFixedFrameDelta(c.frameDelta);
        Time::SetTimeScale(c.timeScale);
        int steps = 0;
        // Physics systems run once in each fixed step, so this counts the steps. Inside a step
        // deltaTime must read as the fixed delta, not the frame's.
        World::AddSystem(FramePhase::Physics, 0, [&steps] {
            EXPECT_TRUE(Time::inFixedTimeStep());
            EXPECT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
            ++steps;
        });
        World::StepFrames(c.frames);
        // A 1 s frame is capped at 1/3 s of scaled time: six steps of 0.05 s.
        EXPECT_EQ(steps, c.expectedSteps);
        EXPECT_FALSE(Time::inFixedTimeStep());
    }
}

TEST_F(FrameOrder, TimeAdvancesFromTheFrameSource) {
    World::SetFixedFrameDelta(0.25f);
    Time::SetTimeScale(2.0f);
    // The seconds asked for are unscaled: 1 s in frames of 0.25 s makes 4, though the time scale
    // is 2.
    EXPECT_EQ(World::StepSeconds(1.0f), 4);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f) << "0.5 s capped at the maximum delta";
    // Four frames of the capped 1/3 s each. The cap applies to scaled time, so the unscaled clock
    // above still reads the full second.
    EXPECT_FLOAT_EQ(Time::time(), 4.0f / 3.0f);
    World::Reset();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.05f);
}

TEST_F(FrameOrder, SystemsOfAPhaseRunByOrderThenByRegistration) {
    LogCapture capture;
    Log order;
    // Lower orders run first and equal ones in the order they were added, so "late" comes before
    // "late2" although other systems were added between them.
    World::AddSystem(FramePhase::Layout, 5, [&order] { order.push_back("late"); });
    World::AddSystem(FramePhase::Layout, -1, [&order] { order.push_back("early"); });
    int removed = World::AddSystem(FramePhase::Layout, 0, [&order] { order.push_back("removed"); });
    World::AddSystem(FramePhase::Layout, 5, [&order] { order.push_back("late2"); });
    // At order 0 this throws after "early" and before "late", so the two late entries show that
    // the rest of the phase still runs.
    World::AddSystem(FramePhase::Layout, 0, [] { throw std::runtime_error("system failed"); });
    World::RemoveSystem(removed);
    World::Step();
    EXPECT_EQ(order, (Log{"early", "late", "late2"}));
    EXPECT_TRUE(capture.Contains("system failed")) << "a throwing system is logged and the frame goes on";
}
