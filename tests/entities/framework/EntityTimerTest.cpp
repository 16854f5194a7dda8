/*
 * Checks on which frame an entity timer fires, and what restart, pause, time scale and a
 * deactivated host do to its remaining time. Each test starts a timer on the fixture's host tower,
 * steps whole frames and compares the running fire count after each one. The remaining time falls
 * by the scaled frame time, and the timer fires at the end of a frame once it has reached zero.
 */
#include "entities/framework/EntityTimer.h"
#include "entities/framework/TimerExtension.h"

#include "tests/entities/framework/BattleEntityFixture.h"
#include "tests/support/HookProbe.h"

#include <engine/loop/Time.h>
#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Vantu::Entities;
using namespace FrameworkTests;

namespace {

// Frames of a quarter second: exact in binary, so cycle sums land on 0.
constexpr float FRAME = 0.25f;

class EntityTimerTest : public BattleEntityTest {
protected:
    void SetUp() override {
        BattleEntityTest::SetUp();
        World::SetFixedFrameDelta(FRAME);
        host = Spawn<ProbeTower>("Host");
    }

    /// Steps `frames` frames and answers the fire count after each.
    std::vector<int> Run(int frames) {
        // The counts are totals, not fires per frame, and they carry over from one Run to the next
        // within a test.
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            World::Step();
            counts.push_back(fires);
        }
        return counts;
    }

    std::function<void()> Count() {
        return [this] { ++fires; };
    }

    ProbeTower* host = nullptr;
    int fires = 0;
};

}  // namespace

TEST_F(EntityTimerTest, TimeZeroFiresAtTheEndOfTheFrameItWasStartedIn) {
    auto* probe = GameObject::Create("Probe")->AddComponent<HookProbe>();
    std::shared_ptr<EntityTimer> timer;
    // -1 marks "not sampled yet", so only the first LateUpdate is kept. Its 0 beside a count of 1
    // after the same frame puts the fire after LateUpdate.
    int firesSeenInLateUpdate = -1;
    probe->onUpdate = [&](HookProbe&) {
        if (!timer) timer = TimerExtension::StartEntityTimer(host, 0.0f, Count(), false);
    };
    probe->onLateUpdate = [&](HookProbe&) {
        if (firesSeenInLateUpdate < 0) firesSeenInLateUpdate = fires;
    };

    EXPECT_EQ(Run(3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(firesSeenInLateUpdate, 0);
    EXPECT_TRUE(timer->IsEnded());
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(EntityTimerTest, ARepeatingTimerKeepsFiringEveryFrameEndUntilRestarted) {
    auto timer = TimerExtension::StartEntityTimer(host, 1.0f, Count(), true);

    // Four quarters use up the second, so frame 4 fires. Nothing reloads the time, so it goes on
    // falling and frames 5 and 6 fire too: 1.0 - 6 * 0.25 = -0.5.
    EXPECT_EQ(Run(6), (std::vector<int>{0, 0, 0, 1, 2, 3}));
    EXPECT_TRUE(timer->IsEnded());
    EXPECT_FLOAT_EQ(timer->GetCurrentTime(), -0.5f);

    timer->RestartTimer();
    EXPECT_FLOAT_EQ(timer->GetCurrentTime(), 1.0f);
    EXPECT_EQ(Run(4), (std::vector<int>{3, 3, 3, 4}));
}

TEST_F(EntityTimerTest, ARestartFromItsOwnCallbackGivesOneFirePerCycle) {
    std::shared_ptr<EntityTimer> timer;
    // The callback holds `timer` by reference; it is assigned before the first step, so it is set
    // by the time the callback runs.
    timer = TimerExtension::StartEntityTimer(
        host, 0.5f,
        [&] {
            ++fires;
            timer->RestartTimer();
        },
        true);

    EXPECT_EQ(Run(6), (std::vector<int>{0, 1, 1, 2, 2, 3}));
}

TEST_F(EntityTimerTest, ATimerMayStopOrDestroyItselfFromItsCallback) {
    std::shared_ptr<EntityTimer> stopped;
    stopped = TimerExtension::StartEntityTimer(host, 0.25f, [&] { stopped->Stop(); ++fires; }, true);
    std::shared_ptr<EntityTimer> dropped;
    // The reset gives up the test's only pointer while the callback is still running, and
    // `++fires` then still reads the closure, so the closure has to outlive the call.
    dropped = TimerExtension::StartEntityTimer(host, 0.25f, [&] { dropped.reset(); ++fires; }, true);

    EXPECT_EQ(Run(3), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(dropped, nullptr);
    EXPECT_FALSE(stopped->IsRunning());
}

TEST_F(EntityTimerTest, PausedTimeAndTheTimeScaleAreNotCounted) {
    auto timer = TimerExtension::StartEntityTimer(host, 1.0f, Count(), false);
    World::Step();
    timer->SetPause(true);
    EXPECT_EQ(Run(8), std::vector<int>(8, 0));  // two seconds paused
    timer->SetPause(false);
    // One frame ran before the pause and left 0.75, which is three more frames.
    EXPECT_EQ(Run(3), (std::vector<int>{0, 0, 1}));

    Time::SetTimeScale(0.5f);
    timer->RestartTimer();
    // At half scale a frame counts 0.125, so a full second takes eight frames.
    EXPECT_EQ(Run(8), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 2}));
}

TEST_F(EntityTimerTest, ADeactivatedHostStopsTheTimerUntilItIsStartedAgain) {
    auto timer = TimerExtension::StartEntityTimer(host, 1.0f, Count(), false);
    World::StepFrames(2);
    host->gameObject()->SetActive(false);
    World::StepFrames(8);
    host->gameObject()->SetActive(true);
    EXPECT_EQ(Run(8), std::vector<int>(8, 0));
    // The two frames before the deactivation are all that was counted. Activating the host again
    // does not resume the timer; it takes a new start.
    EXPECT_FLOAT_EQ(timer->GetCurrentTime(), 0.5f);
    EXPECT_FALSE(timer->IsRunning());

    timer->Startimer(host, 0.5f, Count(), false);
    EXPECT_EQ(Run(2), (std::vector<int>{0, 1}));
}

TEST_F(EntityTimerTest, ANewCycleTimeOnlyTakesEffectAtTheNextRestart) {
    auto timer = TimerExtension::StartEntityTimer(host, 0.5f, Count(), false);
    timer->SetCycleTime(1.0f);
    // The running cycle still ends after its original 0.5; the restart below is what loads 1.0, or
    // four frames.
    EXPECT_EQ(Run(2), (std::vector<int>{0, 1}));
    timer->RestartTimer();
    EXPECT_EQ(Run(4), (std::vector<int>{1, 1, 1, 2}));
}
