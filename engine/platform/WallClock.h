#pragma once
#include <cstdint>

/// Where the wall clock reads the time: the system clock by default, a fake
/// in tests.
struct IWallClockSource {
    virtual ~IWallClockSource() = default;
    /// Microseconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t UtcMicros() = 0;
    /// The local time zone's offset from UTC now, in seconds (east positive).
    virtual int32_t UtcOffsetSeconds() = 0;
};

/// The injectable wall clock (date, time of day, zone offset). Game code reads
/// it only through DateTime and its own clock, never through std::chrono.
class WallClock {
public:
    /// Null restores the system clock. The source is not owned.
    static void SetSource(IWallClockSource* source);
    static IWallClockSource* source();
    static int64_t UtcMicros();
    static int32_t UtcOffsetSeconds();
};
