#pragma once
#include <functional>
#include <utility>

// The waits a routine can `co_await`. Each is a small named value; the
// routine's scheduler decides when the wait is over. Besides these a routine
// may await an `AsyncOperation` (reference or pointer), another `Routine`
// (runs nested inside this one) or a `RoutineHandle` (waits for a routine
// started on its own, which is never stopped with the waiter).

/// Resumes in the next frame, after Update.
struct NextFrame {};

/// Resumes after Update in the frame `frames` frames from now (1 is the
/// next frame; 0 or less the first chance, possibly this very frame).
struct WaitFrames {
    explicit WaitFrames(int frames) : frames(frames) {}
    int frames;
};

/// Resumes at the end of this frame (the next one when registered while the
/// end of frame is being served).
struct WaitForEndOfFrame {};

/// Resumes after FixedUpdate in the next fixed step.
struct WaitForFixedUpdate {};

/// Resumes after Update once scaled time (`Time::time`) has advanced by
/// `seconds`; it never ends while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};

/// Resumes after Update once `seconds` of unscaled time have passed.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
};

/// Checks the predicate once a frame, after Update (never at once), and
/// resumes when it is true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
};

/// Checks the predicate once a frame, after Update (never at once), and
/// resumes when it is false. Also the shape of a custom wait: "keep waiting
/// while this says so".
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> keepWaiting) : predicate(std::move(keepWaiting)) {}
    std::function<bool()> predicate;
};
