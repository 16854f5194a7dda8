// The frame timers of the routine scheduler: countdowns queued among the
// end-of-frame routines, ticked from a dense table instead of resumed.
#include <engine/loop/RoutineScheduler.h>

#include <engine/core/Behaviour.h>
#include <engine/core/Log.h>
#include <engine/loop/Time.h>

#include <exception>
#include <utility>

std::uint32_t RoutineScheduler::CreateTimer(std::function<void()> onFire) {
    auto function = std::make_unique<std::function<void()>>(std::move(onFire));
    const std::uint32_t slot = CreateTimer(&CallFunction, function.get());
    _timerFunctions[slot] = std::move(function);
    return slot;
}

void RoutineScheduler::CallFunction(void* function) {
    // A copy: the callback may destroy the timer, and with it the original.
    std::function<void()> onFire = *static_cast<std::function<void()>*>(function);
    if (onFire) onFire();
}

std::uint32_t RoutineScheduler::CreateTimer(void (*fire)(void*), void* owner) {
    std::uint32_t slot;
    if (!_freeTimers.empty()) {
        slot = _freeTimers.back();
        _freeTimers.pop_back();
        const std::uint32_t lastToken = _timers[slot].token;
        _timers[slot] = FrameTimerState{};
        _timers[slot].token = lastToken;
    } else {
        slot = static_cast<std::uint32_t>(_timers.size());
        _timers.emplace_back();
        _timerOwners.emplace_back();
    }
    _timerOwners[slot] = TimerOwner{fire, owner, nullptr, 0};
    return slot;
}

void RoutineScheduler::DestroyTimer(std::uint32_t slot) {
    StopTimer(slot);
    if (_timerOwners[slot].fire == &CallFunction) _timerFunctions.erase(slot);
    _timerOwners[slot] = TimerOwner{};
    _freeTimers.push_back(slot);
}

RoutineHandle RoutineScheduler::StartTimer(std::uint32_t slot, Behaviour* host, bool repeat) {
    StopTimer(slot);
    FrameTimerState& timer = _timers[slot];
    timer.repeat = repeat;
    timer.paused = false;
    timer.run = _nextSerial++;
    _timerOwners[slot].host = host;
    _timerOwners[slot].hostId = host != nullptr ? host->GetInstanceID() : 0;
    RegisterTimer(slot);
    return RoutineHandle(slot | TIMER_BIT, timer.run);
}

void RoutineScheduler::StopTimer(std::uint32_t slot) {
    // Its queued entry goes stale: a new run registers with a new token.
    _timers[slot].run = 0;
}

void RoutineScheduler::RegisterTimer(std::uint32_t slot) {
    FrameTimerState& timer = _timers[slot];
    NextToken(timer.token);
    _endOfFrame.entries.push_back(Entry{slot | TIMER_BIT, timer.token});
}

void RoutineScheduler::TickTimer(const Entry& entry) {
    const std::uint32_t slot = entry.index & ~TIMER_BIT;
    if (slot >= _timers.size()) return;
    FrameTimerState& timer = _timers[slot];
    if (timer.run == 0 || timer.token != entry.token) return;
    if (!timer.paused) timer.left -= Time::deltaTime();
    if (timer.left > 0.0f) {
        RegisterTimer(slot);
        return;
    }
    FireTimer(slot);
}

void RoutineScheduler::FireTimer(std::uint32_t slot) {
    const std::uint64_t run = _timers[slot].run;
    // A copy: the callback may destroy the timer (and make others, which
    // moves the table); the owner's call takes its own copy of what it needs.
    const TimerOwner caller = _timerOwners[slot];
    if (caller.fire != nullptr) {
        try {
            caller.fire(caller.owner);
        } catch (...) {
            const TimerOwner& owner = _timerOwners[slot];
            const Object* context = Object::IsAlive(owner.hostId) ? owner.host : nullptr;
            try {
                Logger::LogException(std::current_exception(), context);
            } catch (...) {
                // A failing log handler must not take the frame loop down.
            }
            if (_timers[slot].run == run) StopTimer(slot);
            return;
        }
    }
    // Read again: the callback may have made timers (the table moved) or
    // stopped, restarted or destroyed this one, which then is not this run.
    FrameTimerState& timer = _timers[slot];
    if (timer.run != run) return;
    if (!timer.repeat) {
        StopTimer(slot);
        return;
    }
    RegisterTimer(slot);
}
