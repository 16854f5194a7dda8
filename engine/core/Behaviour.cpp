#include <engine/core/Behaviour.h>

#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/loop/Lifecycle.h>
#include <engine/loop/WorldState.h>

#include <algorithm>
#include <utility>

void Behaviour::SetIdleFrameHooks(std::uint8_t hooks) {
    if (_idleHooks == hooks) return;
    _idleHooks = hooks;
    if (!isDead()) Lifecycle::SyncHookLists(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!isDead()) Lifecycle::Refresh(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

bool Behaviour::RefuseInactiveHost() const {
    if (gameObject() != nullptr && gameObject()->activeInHierarchy() && !isDead()) return false;
    Logger::Log(LogType::Error,
                "Routine couldn't be started because the game object '" + name() + "' is inactive!", this);
    return true;
}

namespace {
// Drops the runs that ended and makes room for one more. The list grows two
// at a time rather than doubling: a unit keeps half a dozen runs at once
// (its timers and a routine or two), and thousands of units are alive.
void MakeRoomForRun(std::vector<RoutineHandle>& runs, const RoutineScheduler& scheduler) {
    std::erase_if(runs, [&scheduler](const RoutineHandle& h) { return !scheduler.IsRunning(h); });
    if (runs.size() == runs.capacity()) runs.reserve(runs.size() + 2);
}
}  // namespace

bool Behaviour::StartTimer(std::uint32_t slot, bool repeat) {
    if (RefuseInactiveHost()) return false;
    RoutineScheduler& scheduler = TheWorld().routines;
    MakeRoomForRun(_routines, scheduler);
    _routines.push_back(scheduler.StartTimer(slot, this, repeat));
    return true;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine) return {};
    if (RefuseInactiveHost()) return {};
    RoutineScheduler& scheduler = TheWorld().routines;
    MakeRoomForRun(_routines, scheduler);
    // Listed before it runs, so that the routine's first steps can stop it
    // with the host's other routines.
    RoutineHandle handle = scheduler.Prepare(this, std::move(routine));
    _routines.push_back(handle);
    scheduler.Run(handle);
    return handle;
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { TheWorld().routines.Stop(handle); }

void Behaviour::StopRoutine(RoutineHandle& handle) {
    TheWorld().routines.Stop(handle);
    handle = {};
}

void Behaviour::StopAllRoutines() {
    std::vector<RoutineHandle> routines = std::move(_routines);
    _routines.clear();
    RoutineScheduler& scheduler = TheWorld().routines;
    for (const RoutineHandle& handle : routines) scheduler.Stop(handle);
}
