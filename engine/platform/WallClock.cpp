/*
 * Answers time and zone queries through a replaceable source. Both go through source(), which
 * picks the installed pointer or, when that is null, the system clock, so a swap takes effect at
 * the next read.
 */
#include <engine/platform/WallClock.h>

#include <engine/core/StaticSlot.h>

#include <chrono>
#include <ctime>

namespace {

/// std::chrono for the instant, the C library for the machine's zone offset.
class SystemWallClock : public IWallClockSource {
public:
    int64_t UtcMicros() override {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }

    int32_t UtcOffsetSeconds() override {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        // The offset belongs to the current moment, so it follows daylight saving changes. A
        // failed conversion reads as 0, the same as UTC.
        if (localtime_r(&now, &local) == nullptr) return 0;
        return static_cast<int32_t>(local.tm_gmtoff);
    }
};

SystemWallClock& SystemClock() {
    static SystemWallClock clock;
    return clock;
}

IWallClockSource*& Source() {
    static StaticSlot<IWallClockSource*> slot("WallClock", nullptr);
    return *slot;
}

}  // namespace

void WallClock::SetSource(IWallClockSource* source) { Source() = source; }

IWallClockSource* WallClock::source() {
    IWallClockSource* source = Source();
    return source != nullptr ? source : &SystemClock();
}

int64_t WallClock::UtcMicros() { return source()->UtcMicros(); }

int32_t WallClock::UtcOffsetSeconds() { return source()->UtcOffsetSeconds(); }
