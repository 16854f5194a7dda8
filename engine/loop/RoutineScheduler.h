#pragma once
#include <engine/core/Object.h>
#include <engine/loop/Routine.h>

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class AsyncOperation;
class Behaviour;

/// One started routine: its coroutine chain (the root and the innermost
/// running child) and what it waits for. Engine use only.
struct RoutineSlot {
    enum class Wait : std::uint8_t { None, Frames, Seconds, Realtime, Until, While, FixedStep, EndOfFrame, Async, Routine };

    std::uint64_t serial = 0;     // 0 while the slot is free
    std::uint32_t waitToken = 0;  // the registration that is queued now, 0 for none
    std::uint32_t index = 0;
    // The slot's last registration: kept across its uses, so that an entry
    // left from an earlier one never matches (see RoutineScheduler::NextToken).
    std::uint32_t lastToken = 0;
    Wait wait = Wait::None;
    bool executing = false;
    bool stopRequested = false;
    bool done = false;   // returned normally
    bool ended = false;  // threw
    bool finishing = false;

    Behaviour* host = nullptr;
    InstanceId hostId = 0;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;

    std::int64_t targetFrame = 0;
    double targetTime = 0.0;
    std::function<bool()> predicate;
    AsyncOperation* operation = nullptr;

    struct Waiter {
        std::uint32_t index;
        std::uint32_t token;
    };
    std::vector<Waiter> waiters;  // routines awaiting this one's handle
};

/// The dense state of one FrameTimer (see FrameTimer.h). Engine use only.
struct FrameTimerState {
    float left = 0.0f;
    bool paused = false;
    bool repeat = false;
    std::uint64_t run = 0;    // the serial of the run in progress, 0 while stopped
    std::uint32_t token = 0;  // its registration in the end-of-frame queue (kept when the slot is reused)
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

    // Frame timers: slots live as long as their FrameTimer; a run is
    // handled like a routine's (the host lists it, Stop and IsRunning take it).
    std::uint32_t CreateTimer(std::function<void()> onFire);
    /// The same with a plain function called with `owner`: no closure kept.
    std::uint32_t CreateTimer(void (*fire)(void*), void* owner);
    void DestroyTimer(std::uint32_t slot);
    FrameTimerState& Timer(std::uint32_t slot) { return _timers[slot]; }
    RoutineHandle StartTimer(std::uint32_t slot, Behaviour* host, bool repeat);
    void StopTimer(std::uint32_t slot);

    // The routine side (see routine_detail).
    void Register(RoutineSlot& slot, RoutineSlot::Wait wait);
    void WaitFor(RoutineSlot& slot, const RoutineHandle& target);
    void LogException(const RoutineSlot& slot);

private:
    using Entry = RoutineSlot::Waiter;
    using ReadyCheck = bool (*)(RoutineSlot&);
    // Each queue keeps its own buffers, so that the room of the largest
    // (the end of frame, with every timer) never moves to another queue and
    // each can be trimmed to its own need.
    struct Queue {
        std::vector<Entry> entries;
        std::vector<Entry> batch;  // the entries being served
        std::vector<Entry> kept;   // those of the batch still waiting
    };

    RoutineSlot* Resolve(const RoutineHandle& handle) const;
    RoutineSlot* Resolve(const Entry& entry);
    RoutineSlot& Allocate();
    void Resume(RoutineSlot& slot);
    void Finish(RoutineSlot& slot);
    void Serve(Queue& queue, ReadyCheck ready);
    /// Fetches ahead what serving the batch's later entries will read.
    void Prefetch(const std::vector<Entry>& batch, std::size_t at) const;
    void DrainReady();
    Queue& QueueFor(RoutineSlot::Wait wait);
    void RegisterTimer(std::uint32_t slot);
    void TickTimer(const Entry& entry);
    void FireTimer(std::uint32_t slot);

    /// The next registration of a slot whose last one was `last`: tokens only
    /// tell a slot's registrations apart, so they count per slot, and an
    /// entry (a queue's, 8 bytes) holds 32 bits of one. 0 means none.
    static std::uint32_t NextToken(std::uint32_t& last) {
        if (++last == 0) ++last;
        return last;
    }

    // Marks an entry or handle index as a timer's slot, not a routine's.
    static constexpr std::uint32_t TIMER_BIT = 0x80000000u;
    struct TimerOwner {
        void (*fire)(void*) = nullptr;
        void* owner = nullptr;
        Behaviour* host = nullptr;
        InstanceId hostId = 0;
    };
    static void CallFunction(void* function);

    std::deque<RoutineSlot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::uint64_t _nextSerial = 1;
    int _running = 0;

    Queue _fixedStep;
    Queue _frame;
    Queue _async;
    Queue _endOfFrame;
    std::vector<Entry> _ready;
    std::vector<Entry> _draining;
    std::vector<FrameTimerState> _timers;
    std::vector<TimerOwner> _timerOwners;  // beside the dense state: read only when one fires
    // The closures of timers made with one, by slot (the battle's timers have none).
    std::map<std::uint32_t, std::unique_ptr<std::function<void()>>> _timerFunctions;
    std::vector<std::uint32_t> _freeTimers;
};
