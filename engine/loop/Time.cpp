/*
 * Keeps the engine's clocks in one shared record, which the Time getters read and FrameClock
 * advances. BeginFrame adds the frame's delta to scaled, unscaled and real time; BeginFixedStep
 * then moves fixed time towards scaled time by one step per call until no whole step fits. From
 * BeginFixedStep to EndFixedStep, callers asking for the delta or the time get the fixed values,
 * so a step must be ended before per-frame code reads the clock.
 */
#include <engine/loop/Time.h>

#include <engine/core/Log.h>
#include <engine/loop/FrameClock.h>

#include <algorithm>
#include <string>

namespace {
constexpr float DEFAULT_FIXED_DELTA = 0.05f;
constexpr float DEFAULT_MAXIMUM_DELTA = 1.0f / 3.0f;
// Fixed steps may fall due a hair early: deltas accumulate in double from
// float values, so exact multiples can land a rounding error short.
constexpr double FIXED_STEP_SLACK = 1e-9;

struct Clocks {
    // The sums are doubles because they keep growing: near 100000 s a float moves in steps of
    // about 0.008 s, too coarse for adding small deltas.
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = DEFAULT_FIXED_DELTA;
    float timeScale = 1.0f;
    float maximumDeltaTime = DEFAULT_MAXIMUM_DELTA;
    int frameCount = 0;
    bool inFixedStep = false;
};

Clocks& State() {
    static Clocks clocks;
    return clocks;
}
}  // namespace

float Time::deltaTime() {
    const Clocks& c = State();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
    const Clocks& c = State();
    return c.inFixedStep ? c.fixedTime : c.time;
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtime); }
double Time::realtimeSinceStartupAsDouble() { return State().realtime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::timeScale() { return State().timeScale; }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
int Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too. Zero must not pass: BeginFixedStep would
    // then never advance fixed time, and the loop calling it would not end.
    if (!(seconds > 0.0f)) {
        Logger::Log(LogType::Error, "Time::SetFixedDeltaTime: the fixed delta must be positive, got " +
                                        std::to_string(seconds));
        return;
    }
    State().fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Logger::Log(LogType::Error, "Time::SetTimeScale: the time scale cannot be negative, got " +
                                        std::to_string(scale));
        return;
    }
    State().timeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Logger::Log(LogType::Error, "Time::SetMaximumDeltaTime: the maximum must be positive, got " +
                                        std::to_string(seconds));
        return;
    }
    State().maximumDeltaTime = seconds;
}

void FrameClock::BeginFrame(float unscaledDelta) {
    Clocks& c = State();
    unscaledDelta = std::max(unscaledDelta, 0.0f);
    c.frameCount += 1;
    c.unscaledDeltaTime = unscaledDelta;
    // The cap applies after scaling and to scaled time only: a 0.5 s hitch at scale 1 adds 1/3 s
    // to time but 0.5 s to unscaledTime and realtime. It also bounds the fixed steps one frame can
    // owe, about seven at the defaults.
    c.deltaTime = std::min(unscaledDelta * c.timeScale, c.maximumDeltaTime);
    c.time += c.deltaTime;
    c.unscaledTime += unscaledDelta;
    c.realtime += unscaledDelta;
}

bool FrameClock::BeginFixedStep() {
    Clocks& c = State();
    // With steps of 0.05 and time at 0.12, steps run to 0.05 and 0.10; the third would reach 0.15
    // and is refused. The 0.02 left over stays in the difference between the two clocks and counts
    // towards the next frame.
    if (c.fixedTime + c.fixedDeltaTime > c.time + FIXED_STEP_SLACK) return false;
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
    return true;
}

void FrameClock::EndFixedStep() { State().inFixedStep = false; }

void FrameClock::Reset() { State() = Clocks{}; }
