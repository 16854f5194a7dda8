#pragma once
#include <engine/core/Object.h>
#include <engine/loop/Routine.h>

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

class AsyncOperation;
class Behaviour;

/// One started routine: its coroutine chain (the root and the innermost
/// running child) and what it waits for. Engine use only.
struct RoutineSlot {
    enum class Wait : std::uint8_t { None, Frames, Seconds, Realtime, Until, While, FixedStep, EndOfFrame, Async, Routine };

    std::uint64_t serial = 0;     // 0 while the slot is free
    std::uint64_t waitToken = 0;  // the registration that is queued now, 0 for none
    std::uint32_t index = 0;
    Behaviour* host = nullptr;
    InstanceId hostId = 0;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;

    Wait wait = Wait::None;
    std::int64_t targetFrame = 0;
    double targetTime = 0.0;
    std::function<bool()> predicate;
    AsyncOperation* operation = nullptr;

    bool executing = false;
    bool stopRequested = false;
    bool done = false;   // returned normally
    bool ended = false;  // threw
    bool finishing = false;

    struct Waiter {
        std::uint32_t index;
        std::uint64_t token;
    };
    std::vector<Waiter> waiters;  // routines awaiting this one's handle
};

/// Resumes the routines hosted by behaviours at the frame loop's wait
/// points, in the order their waits were registered. Owned by the world;
/// game code never sees it.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Runs the routine to its first wait; answers its handle.
    RoutineHandle Start(Behaviour* host, Routine routine);
    /// Start in two steps, so the host can list the handle before the first step.
    RoutineHandle Prepare(Behaviour* host, Routine routine);
    void Run(const RoutineHandle& handle);
    void Stop(const RoutineHandle& handle);
    bool IsRunning(const RoutineHandle& handle) const;

    void ServeFixedStep();
    void ServeFrame();
    void ServeAsync();
    void ServeEndOfFrame();

    /// Ends every routine (world reset).
    void StopAll();
    int runningCount() const { return _running; }

    // The routine side (see routine_detail).
    void Register(RoutineSlot& slot, RoutineSlot::Wait wait);
    void WaitFor(RoutineSlot& slot, const RoutineHandle& target);
    void LogException(const RoutineSlot& slot);

private:
    using Entry = RoutineSlot::Waiter;
    using ReadyCheck = bool (*)(RoutineSlot&);
    struct Queue {
        std::vector<Entry> entries;
    };

    RoutineSlot* Resolve(const RoutineHandle& handle) const;
    RoutineSlot* Resolve(const Entry& entry);
    RoutineSlot& Allocate();
    void Resume(RoutineSlot& slot);
    void Finish(RoutineSlot& slot);
    void Serve(Queue& queue, ReadyCheck ready);
    /// Fetches ahead what serving the batch's later entries will read.
    void Prefetch(std::size_t at, std::size_t count) const;
    void DrainReady();
    Queue& QueueFor(RoutineSlot::Wait wait);

    std::deque<RoutineSlot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::uint64_t _nextSerial = 1;
    std::uint64_t _nextToken = 1;
    int _running = 0;

    Queue _fixedStep;
    Queue _frame;
    Queue _async;
    Queue _endOfFrame;
    std::vector<Entry> _ready;
    std::vector<Entry> _batch;
    std::vector<Entry> _kept;
};
