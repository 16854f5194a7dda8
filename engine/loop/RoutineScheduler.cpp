#include <engine/loop/RoutineScheduler.h>

#include <engine/core/Behaviour.h>
#include <engine/core/Log.h>
#include <engine/loop/BufferTrim.h>
#include <engine/loop/Time.h>
#include <engine/loop/WorldState.h>
#include <engine/scene/AsyncOperation.h>

#include <algorithm>
#include <exception>
#include <utility>

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine) {
    RoutineHandle handle = Prepare(host, std::move(routine));
    Run(handle);
    return handle;
}

RoutineHandle RoutineScheduler::Prepare(Behaviour* host, Routine routine) {
    if (!routine) return {};
    Routine::Handle coroutine = routine.Release();
    RoutineSlot& slot = Allocate();
    slot.host = host;
    slot.hostId = host != nullptr ? host->GetInstanceID() : 0;
    slot.root = coroutine;
    slot.leaf = coroutine;
    coroutine.promise().slot = &slot;
    return RoutineHandle(slot.index, slot.serial);
}

void RoutineScheduler::Run(const RoutineHandle& handle) {
    RoutineSlot* slot = Resolve(handle);
    if (slot != nullptr && !slot->executing && slot->waitToken == 0) Resume(*slot);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if ((handle._index & TIMER_BIT) != 0) {
        const std::uint32_t timer = handle._index & ~TIMER_BIT;
        if (timer < _timers.size() && _timers[timer].run == handle._serial && handle._serial != 0) StopTimer(timer);
        return;
    }
    RoutineSlot* slot = Resolve(handle);
    if (slot == nullptr) return;
    if (slot->executing) {
        // Runs on to its next wait; Resume ends it there.
        slot->stopRequested = true;
        return;
    }
    Finish(*slot);
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    if ((handle._index & TIMER_BIT) != 0) {
        const std::uint32_t timer = handle._index & ~TIMER_BIT;
        return handle._serial != 0 && timer < _timers.size() && _timers[timer].run == handle._serial;
    }
    const RoutineSlot* slot = Resolve(handle);
    return slot != nullptr && !slot->done && !slot->ended && !slot->finishing;
}

RoutineSlot* RoutineScheduler::Resolve(const RoutineHandle& handle) const {
    if (handle._serial == 0 || handle._index >= _slots.size()) return nullptr;
    const RoutineSlot& slot = _slots[handle._index];
    return slot.serial == handle._serial ? const_cast<RoutineSlot*>(&slot) : nullptr;
}

RoutineSlot* RoutineScheduler::Resolve(const Entry& entry) {
    if (entry.index >= _slots.size()) return nullptr;
    RoutineSlot& slot = _slots[entry.index];
    return slot.serial != 0 && slot.waitToken == entry.token ? &slot : nullptr;
}

RoutineSlot& RoutineScheduler::Allocate() {
    std::uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    RoutineSlot& slot = _slots[index];
    const std::uint32_t lastToken = slot.lastToken;
    slot = RoutineSlot{};
    slot.lastToken = lastToken;
    slot.index = index;
    slot.serial = _nextSerial++;
    ++_running;
    return slot;
}

void RoutineScheduler::Resume(RoutineSlot& slot) {
    slot.waitToken = 0;
    slot.wait = RoutineSlot::Wait::None;
    slot.predicate = nullptr;
    slot.operation = nullptr;
    slot.executing = true;
    slot.leaf.resume();
    slot.executing = false;
    if (slot.done || slot.ended || slot.stopRequested) Finish(slot);
}

void RoutineScheduler::Finish(RoutineSlot& slot) {
    if (slot.serial == 0 || slot.finishing) return;
    if (slot.executing) {
        slot.stopRequested = true;
        return;
    }
    slot.finishing = true;
    slot.waitToken = 0;
    std::coroutine_handle<> root = std::exchange(slot.root, {});
    slot.leaf = {};
    // The root's frame owns the awaiter of its running child, which owns the
    // child's frame: destroying the root destroys the chain innermost first.
    if (root) root.destroy();
    slot.predicate = nullptr;
    for (const Entry& waiter : slot.waiters) _ready.push_back(waiter);
    slot.waiters.clear();
    slot.serial = 0;
    slot.finishing = false;
    _freeSlots.push_back(slot.index);
    --_running;
}

void RoutineScheduler::StopAll() {
    // By index and until none is left: a frame's destructors may start more.
    for (int round = 0; round < 8 && _running > 0; ++round) {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].serial != 0) Finish(_slots[i]);
        }
    }
    for (FrameTimerState& timer : _timers) timer.run = 0;
    _fixedStep.entries.clear();
    _frame.entries.clear();
    _async.entries.clear();
    _endOfFrame.entries.clear();
    _ready.clear();
}

RoutineScheduler::Queue& RoutineScheduler::QueueFor(RoutineSlot::Wait wait) {
    switch (wait) {
        case RoutineSlot::Wait::FixedStep:
            return _fixedStep;
        case RoutineSlot::Wait::Async:
            return _async;
        case RoutineSlot::Wait::EndOfFrame:
            return _endOfFrame;
        default:
            return _frame;
    }
}

void RoutineScheduler::Register(RoutineSlot& slot, RoutineSlot::Wait wait) {
    slot.wait = wait;
    slot.waitToken = NextToken(slot.lastToken);
    QueueFor(wait).entries.push_back(Entry{slot.index, slot.waitToken});
}

void RoutineScheduler::WaitFor(RoutineSlot& slot, const RoutineHandle& target) {
    slot.wait = RoutineSlot::Wait::Routine;
    slot.waitToken = NextToken(slot.lastToken);
    RoutineSlot* awaited = Resolve(target);
    if (awaited == nullptr || awaited->finishing) {
        _ready.push_back(Entry{slot.index, slot.waitToken});
        return;
    }
    awaited->waiters.push_back(Entry{slot.index, slot.waitToken});
}

void RoutineScheduler::LogException(const RoutineSlot& slot) {
    const Object* context = Object::IsAlive(slot.hostId) ? slot.host : nullptr;
    Logger::LogException(std::current_exception(), context);
}

void RoutineScheduler::Serve(Queue& queue, ReadyCheck ready) {
    // Waits registered while this queue is served land in queue.entries and
    // wait for its next occurrence; the ones still waiting keep their order
    // ahead of them. The buffers are members so that a frame allocates nothing.
    std::vector<Entry>& batch = queue.batch;
    std::vector<Entry>& kept = queue.kept;
    batch.clear();
    batch.swap(queue.entries);
    kept.clear();
    const std::size_t count = batch.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = batch[i];
        if ((entry.index & TIMER_BIT) != 0) {
            TickTimer(entry);
            continue;
        }
        Prefetch(batch, i);
        RoutineSlot* slot = Resolve(entry);
        if (slot == nullptr) continue;
        // The check runs the routine's own predicate: while it runs, a stop
        // (the predicate deactivating the host, say) only marks the routine,
        // so the predicate and the frame it reads stay alive until it returns.
        bool isReady = false;
        slot->executing = true;
        try {
            isReady = ready(*slot);
        } catch (...) {
            slot->executing = false;
            LogException(*slot);
            Finish(*slot);
            continue;
        }
        slot->executing = false;
        if (slot->stopRequested) {
            Finish(*slot);
            continue;
        }
        if (isReady) {
            Resume(*slot);
        } else {
            kept.push_back(entry);
        }
    }
    // Those still waiting go ahead of the ones registered meanwhile; most
    // serves keep none, so the entries stay in their own buffer.
    if (!kept.empty()) queue.entries.insert(queue.entries.begin(), kept.begin(), kept.end());
    const std::size_t need = std::max(count, queue.entries.size());
    batch.clear();
    kept.clear();
    BufferTrim::Trim(batch, need);
    BufferTrim::Trim(queue.entries, need);
    BufferTrim::Trim(kept, count);
    DrainReady();
}

void RoutineScheduler::Prefetch(const std::vector<Entry>& batch, std::size_t at) const {
    // Thousands of routines (timers, mostly) wait for the same point, and
    // their slots and frames lie all over memory: asking for the slot a few
    // entries ahead, and for the frame of one whose slot came in meanwhile,
    // lets those loads overlap instead of each resume waiting for its own.
    // Only addresses are computed: a stale entry costs a wasted fetch.
    constexpr std::size_t AHEAD = 6;
    const std::size_t count = batch.size();
    if (at + 2 * AHEAD < count) {
        const Entry& later = batch[at + 2 * AHEAD];
        if (later.index < _slots.size()) __builtin_prefetch(&_slots[later.index]);
        // A timer's index has TIMER_BIT set, so it is never taken for a slot.
    }
    if (at + AHEAD < count) {
        const Entry& next = batch[at + AHEAD];
        if (next.index < _slots.size()) {
            const RoutineSlot& slot = _slots[next.index];
            if (slot.leaf) __builtin_prefetch(slot.leaf.address());
        }
    }
}

void RoutineScheduler::DrainReady() {
    // Swapped with a member buffer, so both keep their capacity.
    while (!_ready.empty()) {
        _draining.clear();
        _draining.swap(_ready);
        for (const Entry& entry : _draining) {
            if (RoutineSlot* slot = Resolve(entry)) Resume(*slot);
        }
    }
    _draining.clear();
}

namespace {
bool FrameWaitIsOver(RoutineSlot& slot) {
    switch (slot.wait) {
        case RoutineSlot::Wait::Frames:
            return Time::frameCount() >= slot.targetFrame;
        case RoutineSlot::Wait::Seconds:
            return Time::timeAsDouble() >= slot.targetTime;
        case RoutineSlot::Wait::Realtime:
            return Time::realtimeSinceStartupAsDouble() >= slot.targetTime;
        case RoutineSlot::Wait::Until:
            return slot.predicate();
        case RoutineSlot::Wait::While:
            return !slot.predicate();
        default:
            return true;
    }
}
bool Always(RoutineSlot&) { return true; }
bool OperationDone(RoutineSlot& slot) { return slot.operation == nullptr || slot.operation->isDone(); }
}  // namespace

void RoutineScheduler::ServeFixedStep() { Serve(_fixedStep, &Always); }
void RoutineScheduler::ServeFrame() { Serve(_frame, &FrameWaitIsOver); }
void RoutineScheduler::ServeAsync() { Serve(_async, &OperationDone); }
void RoutineScheduler::ServeEndOfFrame() { Serve(_endOfFrame, &Always); }

// The routine side: what the awaiters in Routine.h call.
namespace routine_detail {
namespace {
RoutineScheduler& Scheduler() { return TheWorld().routines; }
}  // namespace

bool IsReady(const NextFrame&) { return false; }
bool IsReady(const WaitFrames&) { return false; }
bool IsReady(const WaitForEndOfFrame&) { return false; }
bool IsReady(const WaitForFixedUpdate&) { return false; }
bool IsReady(const WaitForSeconds&) { return false; }
bool IsReady(const WaitForSecondsRealtime&) { return false; }
bool IsReady(const WaitUntil&) { return false; }
bool IsReady(const WaitWhile&) { return false; }
bool IsReady(AsyncOperation* operation) { return operation == nullptr || operation->isDone(); }
bool IsReady(const RoutineHandle& handle) { return !handle.IsRunning(); }

void Suspend(RoutineSlot* slot, NextFrame) { Suspend(slot, WaitFrames(1)); }
void Suspend(RoutineSlot* slot, WaitFrames wait) {
    slot->targetFrame = static_cast<std::int64_t>(Time::frameCount()) + wait.frames;
    Scheduler().Register(*slot, RoutineSlot::Wait::Frames);
}
void Suspend(RoutineSlot* slot, WaitForEndOfFrame) { Scheduler().Register(*slot, RoutineSlot::Wait::EndOfFrame); }
void Suspend(RoutineSlot* slot, WaitForFixedUpdate) { Scheduler().Register(*slot, RoutineSlot::Wait::FixedStep); }
void Suspend(RoutineSlot* slot, WaitForSeconds wait) {
    slot->targetTime = Time::timeAsDouble() + static_cast<double>(wait.seconds);
    Scheduler().Register(*slot, RoutineSlot::Wait::Seconds);
}
void Suspend(RoutineSlot* slot, WaitForSecondsRealtime wait) {
    slot->targetTime = Time::realtimeSinceStartupAsDouble() + static_cast<double>(wait.seconds);
    Scheduler().Register(*slot, RoutineSlot::Wait::Realtime);
}
void Suspend(RoutineSlot* slot, WaitUntil wait) {
    slot->predicate = std::move(wait.predicate);
    if (!slot->predicate) slot->predicate = [] { return true; };
    Scheduler().Register(*slot, RoutineSlot::Wait::Until);
}
void Suspend(RoutineSlot* slot, WaitWhile wait) {
    slot->predicate = std::move(wait.predicate);
    if (!slot->predicate) slot->predicate = [] { return false; };
    Scheduler().Register(*slot, RoutineSlot::Wait::While);
}
void Suspend(RoutineSlot* slot, AsyncOperation* operation) {
    slot->operation = operation;
    Scheduler().Register(*slot, RoutineSlot::Wait::Async);
}
void Suspend(RoutineSlot* slot, RoutineHandle handle) { Scheduler().WaitFor(*slot, handle); }

void SetLeaf(RoutineSlot* slot, std::coroutine_handle<> leaf) noexcept { slot->leaf = leaf; }
bool HasEnded(const RoutineSlot* slot) noexcept { return slot->ended; }
void MarkDone(RoutineSlot* slot) noexcept { slot->done = true; }
void OnException(RoutineSlot* slot) noexcept {
    slot->ended = true;
    try {
        Scheduler().LogException(*slot);
    } catch (...) {
        // A failing log handler must not take the frame loop down.
    }
}
}  // namespace routine_detail

bool RoutineHandle::IsRunning() const { return TheWorld().routines.IsRunning(*this); }
