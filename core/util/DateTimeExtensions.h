#pragma once
#include <cstdint>

#include <engine/platform/DateTime.h>

/// Unix seconds of the game clock: every meta timer stores times as whole
/// seconds since the epoch, in UTC.
class DateTimeExtensions {
public:
    /// 1970-01-01 00:00:00 UTC.
    static const DateTime Epoch;

    /// Whole seconds from the epoch to `time` read in UTC, the fraction cut
    /// toward zero.
    static int64_t TotalSeconds(const DateTime& time);
    /// The epoch plus `timestamp` seconds, in UTC.
    static DateTime SecondsToDate(int64_t timestamp);
};
