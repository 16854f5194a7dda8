/*
 * Runs the game frame by frame: each pass checks for an interrupt, a quit request and the time
 * limit, then steps the world and presents it. A signal only raises a flag, which the next pass
 * turns into a quit request.
 */
#include "app/FrameLoop.h"

#include "app/FrameDisplay.h"

#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace Vantu::App {

namespace {

// A volatile sig_atomic_t is a type a signal handler may write. The handler does nothing more,
// because few functions may be called from one; the loop does the rest.
volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) { g_interrupted = 1; }

}  // namespace

void StopOnInterrupt() {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
}

void RunFrames(IFrameDisplay& display, const CommandLine& options) {
    // -1 stands for no frame limit.
    long long frames = -1;
    if (options.frames) frames = *options.frames;
    const bool realSeconds = options.seconds && display.realTime();
    // Adding 0.5 before the cast rounds to the nearest frame: 1.01 seconds is 60.6 frames and runs
    // 61.
    if (options.seconds && !realSeconds) frames = static_cast<long long>(*options.seconds / HEADLESS_FRAME_SECONDS + 0.5);
    const bool bounded = frames >= 0 || realSeconds;
    const bool pace = !bounded && !display.pacesItself();

    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    for (long long i = 0; frames < 0 || i < frames; ++i) {
        if (g_interrupted != 0 && !Application::quitRequested()) Application::Quit();
        if (Application::quitRequested()) break;
        if (realSeconds && Time::unscaledTime() >= *options.seconds) break;
        World::Step();
        display.Present();
        if (pace) {
            // The deadline moves on by a fixed 16,666 microseconds instead of being taken from the
            // present time, so a late frame is followed by shorter waits and the delay does not
            // add up.
            next += std::chrono::microseconds(static_cast<long long>(HEADLESS_FRAME_SECONDS * 1e6));
            std::this_thread::sleep_until(next);
        }
    }
}

}  // namespace Vantu::App
