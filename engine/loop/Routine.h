#pragma once
#include <engine/loop/Waits.h>

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

class AsyncOperation;
class RoutineHandle;
struct RoutineSlot;

/// The scheduler's side of a routine's waits; engine use only.
namespace routine_detail {
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;

bool IsReady(const NextFrame&);
bool IsReady(const WaitFrames&);
bool IsReady(const WaitForEndOfFrame&);
bool IsReady(const WaitForFixedUpdate&);
bool IsReady(const WaitForSeconds&);
bool IsReady(const WaitForSecondsRealtime&);
bool IsReady(const WaitUntil&);
bool IsReady(const WaitWhile&);
bool IsReady(AsyncOperation* operation);
bool IsReady(const RoutineHandle& handle);

void Suspend(RoutineSlot* slot, NextFrame wait);
void Suspend(RoutineSlot* slot, WaitFrames wait);
void Suspend(RoutineSlot* slot, WaitForEndOfFrame wait);
void Suspend(RoutineSlot* slot, WaitForFixedUpdate wait);
void Suspend(RoutineSlot* slot, WaitForSeconds wait);
void Suspend(RoutineSlot* slot, WaitForSecondsRealtime wait);
void Suspend(RoutineSlot* slot, WaitUntil wait);
void Suspend(RoutineSlot* slot, WaitWhile wait);
void Suspend(RoutineSlot* slot, AsyncOperation* operation);
void Suspend(RoutineSlot* slot, RoutineHandle handle);

void SetLeaf(RoutineSlot* slot, std::coroutine_handle<> leaf) noexcept;
bool HasEnded(const RoutineSlot* slot) noexcept;
void MarkDone(RoutineSlot* slot) noexcept;
void OnException(RoutineSlot* slot) noexcept;

template <class T>
struct IsWait : std::false_type {};
template <>
struct IsWait<NextFrame> : std::true_type {};
template <>
struct IsWait<WaitFrames> : std::true_type {};
template <>
struct IsWait<WaitForEndOfFrame> : std::true_type {};
template <>
struct IsWait<WaitForFixedUpdate> : std::true_type {};
template <>
struct IsWait<WaitForSeconds> : std::true_type {};
template <>
struct IsWait<WaitForSecondsRealtime> : std::true_type {};
template <>
struct IsWait<WaitUntil> : std::true_type {};
template <>
struct IsWait<WaitWhile> : std::true_type {};

/// What `co_await wait` becomes inside a routine.
template <class Wait>
struct WaitAwaiter {
    RoutineSlot* slot;
    Wait wait;
    bool await_ready() { return IsReady(wait); }
    void await_suspend(std::coroutine_handle<>) { Suspend(slot, std::move(wait)); }
    void await_resume() const noexcept {}
};
}  // namespace routine_detail

/// A handle to a started routine: copyable, empty when the start failed.
/// It stays valid (reading as not running) after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// True until the routine finished, threw or was stopped.
    bool IsRunning() const;
    bool empty() const { return _serial == 0; }
    explicit operator bool() const { return _serial != 0; }

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return a._serial == b._serial;
    }
    friend bool operator!=(const RoutineHandle& a, const RoutineHandle& b) {
        return a._serial != b._serial;
    }

private:
    friend class RoutineScheduler;
    RoutineHandle(std::uint32_t index, std::uint64_t serial) : _index(index), _serial(serial) {}

    std::uint32_t _index = 0;
    std::uint64_t _serial = 0;
};

/// The return type of a routine: a C++20 coroutine run by a host behaviour
/// (`host->StartRoutine(Blink(6))`). It does nothing until started; started,
/// it runs at once to its first wait. Awaiting another `Routine` runs it
/// nested, inside this one. Coroutine frames come from size-class free
/// lists, since timers restart often.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// What `co_await Child()` becomes: the child runs inside the parent's
    /// routine and the parent resumes when the child returns.
    struct ChildAwaiter {
        Handle child;
        explicit ChildAwaiter(Handle child) : child(child) {}
        ChildAwaiter(ChildAwaiter&& other) noexcept : child(std::exchange(other.child, {})) {}
        ChildAwaiter& operator=(ChildAwaiter&&) = delete;
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineSlot* slot = nullptr;
        Handle parent;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { routine_detail::OnException(slot); }

        static void* operator new(std::size_t size) { return routine_detail::AllocateFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            routine_detail::FreeFrame(frame, size);
        }

        template <class Wait>
            requires routine_detail::IsWait<std::decay_t<Wait>>::value
        routine_detail::WaitAwaiter<std::decay_t<Wait>> await_transform(Wait&& wait) {
            return {slot, std::forward<Wait>(wait)};
        }
        routine_detail::WaitAwaiter<AsyncOperation*> await_transform(AsyncOperation& operation) {
            return {slot, &operation};
        }
        routine_detail::WaitAwaiter<AsyncOperation*> await_transform(AsyncOperation* operation) {
            return {slot, operation};
        }
        routine_detail::WaitAwaiter<RoutineHandle> await_transform(const RoutineHandle& handle) {
            return {slot, handle};
        }
        ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter(child.Release()); }
        ChildAwaiter await_transform(Routine& child) { return ChildAwaiter(child.Release()); }
    };

    /// An empty routine: starting it does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(_handle); }

    /// Hands the coroutine over (to the scheduler or a parent routine).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

inline std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    promise.slot = parent.promise().slot;
    promise.parent = parent;
    routine_detail::SetLeaf(promise.slot, child);
    return child;
}

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& promise = self.promise();
    // A child hands control back to its parent unless the routine threw;
    // a stopped routine still runs on to the parent's next wait.
    if (promise.parent && !routine_detail::HasEnded(promise.slot)) {
        routine_detail::SetLeaf(promise.slot, promise.parent);
        return promise.parent;
    }
    if (!promise.parent) routine_detail::MarkDone(promise.slot);
    return std::noop_coroutine();
}
