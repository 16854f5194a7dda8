#pragma once
#include <engine/platform/DateTime.h>

#include <cstdint>

namespace Vantu::Managers {

/// The game clock every meta timer reads: the device clock plus the time
/// skip kept in the game save, in Unix seconds. The debug screen moves it
/// forward with `SkipTime`; nothing moves it back.
class TimesManager {
public:
    /// The static initialiser the managers' bootstrap runs; nothing to set up.
    static void Init() {}
    static void Subscribe() {}

    /// The device's local date and time plus the stored skip.
    static DateTime DateTimeNow();
    /// `DateTimeNow` in whole Unix seconds.
    static int64_t TotalSecondsNow();
    /// Seconds until the next game day begins (days are counted from the
    /// first start's calendar day).
    static int64_t GetTimeForNextDay();
    /// Moves the clock forward, saves the skip and announces it.
    static void SkipTime(int64_t seconds);
};

}  // namespace Vantu::Managers
