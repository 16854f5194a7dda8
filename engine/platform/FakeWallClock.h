#pragma once
#include <engine/platform/WallClock.h>

#include <cmath>
#include <cstdint>

/// A wall clock for tests: stands still until told to move. Install it with
/// WallClock::SetSource(&clock); a world reset uninstalls it.
class FakeWallClock : public IWallClockSource {
public:
    explicit FakeWallClock(int64_t unixSeconds = 0, int32_t utcOffsetSeconds = 0)
        : _utcMicros(unixSeconds * 1000000), _offsetSeconds(utcOffsetSeconds) {}

    int64_t UtcMicros() override { return _utcMicros; }
    int32_t UtcOffsetSeconds() override { return _offsetSeconds; }

    void SetUnixSeconds(int64_t seconds) { _utcMicros = seconds * 1000000; }
    void SetUtcMicros(int64_t micros) { _utcMicros = micros; }
    void SetUtcOffsetSeconds(int32_t offset) { _offsetSeconds = offset; }
    /// Moves the clock by `seconds` (negative goes back), to the nearest microsecond.
    void Advance(double seconds) { _utcMicros += static_cast<int64_t>(std::llround(seconds * 1e6)); }

private:
    int64_t _utcMicros;
    int32_t _offsetSeconds;
};
