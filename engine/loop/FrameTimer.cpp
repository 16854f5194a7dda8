/*
 * Forwards each call to the routine scheduler, where the timer's state lives under `_slot`; the
 * handle owns that slot from construction to destruction and looks the state up afresh on each
 * call.
 */
#include <engine/loop/FrameTimer.h>

#include <engine/core/Behaviour.h>
#include <engine/loop/WorldState.h>

#include <utility>

FrameTimer::FrameTimer(std::function<void()> onFire) : _slot(TheWorld().routines.CreateTimer(std::move(onFire))) {}

FrameTimer::FrameTimer(void (*fire)(void*), void* owner) : _slot(TheWorld().routines.CreateTimer(fire, owner)) {}

FrameTimer::~FrameTimer() { TheWorld().routines.DestroyTimer(_slot); }

bool FrameTimer::Start(Behaviour* host, float time, bool repeat) {
    RoutineScheduler& scheduler = TheWorld().routines;
    // Ends any earlier run first, so the values written below belong to the new one.
    scheduler.StopTimer(_slot);
    FrameTimerState& timer = scheduler.Timer(_slot);
    timer.left = time;
    timer.paused = false;
    timer.repeat = repeat;
    // The state is filled in before the host takes the timer; a null host leaves it stopped and
    // answers false.
    return host != nullptr && host->StartTimer(_slot, repeat);
}

void FrameTimer::Stop() { TheWorld().routines.StopTimer(_slot); }

bool FrameTimer::IsRunning() const { return TheWorld().routines.Timer(_slot).run != 0; }

float FrameTimer::timeLeft() const { return TheWorld().routines.Timer(_slot).left; }

void FrameTimer::SetTimeLeft(float time) { TheWorld().routines.Timer(_slot).left = time; }

bool FrameTimer::paused() const { return TheWorld().routines.Timer(_slot).paused; }

void FrameTimer::SetPaused(bool paused) { TheWorld().routines.Timer(_slot).paused = paused; }
