#pragma once
#include <cstdint>
#include <functional>

class Behaviour;

/// A countdown hosted by a behaviour and ticked at the end of every frame,
/// without a coroutine: at each end of frame, in the order routines waiting
/// for the end of frame are resumed (a timer is one of them), the time left
/// loses the frame's scaled delta unless paused; when it is 0 or less the
/// callback runs, after which a one-shot timer stops and a repeating one
/// keeps running (firing at every frame end until its time is raised). Like
/// a routine it is stopped by its host's deactivation or destruction and by
/// StopAllRoutines; a timer started while the end of frame is being served
/// first ticks at the next one.
///
/// The state of every timer lives in one dense table of the routine
/// scheduler, so ticking thousands of them is a walk over that table. The
/// time left and the pause flag keep their values while stopped.
class FrameTimer {
public:
    /// `onFire` is called each time the timer fires; it may stop, restart or
    /// destroy this timer. An exception it throws is logged with the host as
    /// context and stops the timer.
    explicit FrameTimer(std::function<void()> onFire);
    /// The same calling `fire(owner)`: what an owner that calls one of its
    /// members passes, so the timer keeps no closure.
    FrameTimer(void (*fire)(void*), void* owner);
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    /// Stops a run in progress, then runs on `host` with `time` left. On a
    /// host inactive in hierarchy it logs an error (as StartRoutine does),
    /// stays stopped and answers false; the time left is set either way.
    bool Start(Behaviour* host, float time, bool repeat);
    void Stop();
    bool IsRunning() const;

    float timeLeft() const;
    void SetTimeLeft(float time);
    bool paused() const;
    void SetPaused(bool paused);

private:
    std::uint32_t _slot;
};
