/*
 * Drives a FrameTimer through quarter-second world steps and compares what its callback logs,
 * frame by frame. The fixture's host carries both the timer and plain end-of-frame routines, which
 * share one log, so the order of entries shows where the timer fires among them. The cases go on
 * to pausing, stopping through the host, and callbacks that restart, destroy or throw out of their
 * own timer.
 */
#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/FrameTimer.h>
#include <engine/loop/Routine.h>
#include <engine/loop/World.h>

#include <gtest/gtest.h>
#include "tests/support/HookProbe.h"
#include "tests/support/WorldTest.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Log = std::vector<std::string>;

namespace {

// Quarter-second frames: exact in binary, so the times left land on 0.
constexpr float FRAME = 0.25f;

// The name is taken by value so that it lives in the coroutine frame; a reference to the caller's
// temporary would dangle after the first wait.
Routine EndOfFrameMarks(Log* log, std::string name) {
    for (;;) {
        co_await WaitForEndOfFrame{};
        log->push_back(name);
    }
}

class FrameTimerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        World::SetFixedFrameDelta(FRAME);
        host = GameObject::Create("Host")->AddComponent<HookProbe>();
    }

    /// Steps `frames` frames; answers the log after each, joined by '|'.
    std::vector<std::string> Run(int frames) {
        // A frame in which nothing was logged still adds an empty string, so an entry's index
        // gives its frame. The log is cleared after each step, and entries made before the call
        // would show up in the first one.
        std::vector<std::string> after;
        for (int i = 0; i < frames; ++i) {
            World::Step();
            std::string joined;
            for (const std::string& entry : log) joined += (joined.empty() ? "" : "|") + entry;
            after.push_back(joined);
            log.clear();
        }
        return after;
    }

    HookProbe* host = nullptr;
    Log log;
};

}  // namespace

TEST_F(FrameTimerTest, FiresInEndOfFrameOrderAmongRoutinesAndRepeatsUntilRaised) {
    host->StartRoutine(EndOfFrameMarks(&log, "before"));
    FrameTimer timer([this] { log.push_back("timer"); });
    ASSERT_TRUE(timer.Start(host, 0.5f, true));
    host->StartRoutine(EndOfFrameMarks(&log, "after"));

    // The time left goes 0.25, 0, -0.25, -0.5. The timer fires in each frame that ends at or below
    // zero and does not rewind itself, hence three fires in a row until the time is raised.
    EXPECT_EQ(Run(4), (std::vector<std::string>{"before|after", "before|timer|after", "before|timer|after",
                                                 "before|timer|after"}));
    EXPECT_FLOAT_EQ(timer.timeLeft(), -0.5f);
    timer.SetTimeLeft(0.5f);
    EXPECT_EQ(Run(2), (std::vector<std::string>{"before|after", "before|timer|after"}));
}

TEST_F(FrameTimerTest, AOneShotStopsAfterFiringAndPausedTimeIsKept) {
    FrameTimer timer([this] { log.push_back("fired"); });
    timer.Start(host, 0.5f, false);
    timer.SetPaused(true);
    EXPECT_EQ(Run(2), (std::vector<std::string>{"", ""}));
    EXPECT_FLOAT_EQ(timer.timeLeft(), 0.5f);
    timer.SetPaused(false);
    EXPECT_EQ(Run(3), (std::vector<std::string>{"", "fired", ""}));
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(FrameTimerTest, StopsWithItsHostAndKeepsItsTime) {
    FrameTimer timer([this] { log.push_back("fired"); });
    timer.Start(host, 1.0f, false);
    Run(1);
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FLOAT_EQ(timer.timeLeft(), 0.75f);
    host->gameObject()->SetActive(true);
    // Four frames would more than cover the 0.75 s left, so silence here shows that reactivating
    // the host does not resume the timer.
    EXPECT_EQ(Run(4), (std::vector<std::string>{"", "", "", ""})) << "only a new start runs it again";

    timer.Start(host, 0.25f, false);
    host->StopAllRoutines();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(Run(1), (std::vector<std::string>{""}));
}

TEST_F(FrameTimerTest, ItsCallbackMayRestartStopOrDestroyIt) {
    std::unique_ptr<FrameTimer> timer;
    int fires = 0;
    // Restarted from its own callback: one fire per cycle, and the new run
    // first ticks at the next frame end.
    timer = std::make_unique<FrameTimer>([&] {
        ++fires;
        // The restart replaces a 0.25 s run with a 0.5 s one. Frame 1 fires, frame 2 leaves 0.25
        // and is silent, and frame 3 reaches 0 for the second fire.
        if (fires == 1) timer->Start(host, 0.5f, true);
        if (fires == 2) timer->Stop();
    });
    timer->Start(host, 0.25f, true);
    Run(1);
    EXPECT_EQ(fires, 1);
    Run(1);
    EXPECT_EQ(fires, 1);
    Run(1);
    EXPECT_EQ(fires, 2);
    EXPECT_FALSE(timer->IsRunning());

    // The callback destroys the timer that holds it, while it is still running. The second frame
    // then has to pass without touching the destroyed timer.
    timer = std::make_unique<FrameTimer>([&] { timer.reset(); });
    timer->Start(host, 0.0f, true);
    Run(2);
    EXPECT_EQ(timer, nullptr);
}

TEST_F(FrameTimerTest, AThrowingCallbackIsLoggedAndStopsTheTimer) {
    LogCapture capture;
    FrameTimer timer([] { throw std::runtime_error("timer failed"); });
    timer.Start(host, 0.0f, true);
    // Two frames with no time left would give two errors if the timer kept running; a single one
    // shows that the first throw ended it.
    Run(2);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_TRUE(capture.Contains("timer failed"));
}

TEST_F(FrameTimerTest, AnInactiveHostIsRefusedWithAnError) {
    LogCapture capture;
    host->gameObject()->SetActive(false);
    FrameTimer timer([this] { log.push_back("fired"); });
    EXPECT_FALSE(timer.Start(host, 0.0f, false));
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_TRUE(capture.Contains("is inactive"));
    EXPECT_EQ(Run(1), (std::vector<std::string>{""}));
}
