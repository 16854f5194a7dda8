/*
 * Measures frame time on the steady clock, which never runs backwards.
 */
#include <engine/loop/FrameSource.h>

#include <chrono>

float RealTimeFrameSource::NextUnscaledDelta() {
    std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    // Subtracting whole nanoseconds before converting keeps small deltas exact however large the
    // clock value is.
    float delta = _started ? static_cast<float>(static_cast<double>(now - _lastNanos) * 1e-9) : _firstDelta;
    _started = true;
    _lastNanos = now;
    return delta;
}
