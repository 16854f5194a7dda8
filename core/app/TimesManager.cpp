#include "core/app/TimesManager.h"

#include "core/events/GameEvents.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/Storages.h"
#include "core/util/DateTimeExtensions.h"

#include <cmath>

namespace Vantu::Managers {

namespace {
constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr double MICROS_PER_DAY = 86400.0 * 1e6;

// The game day number, 1 on the calendar day of the first start. It belongs
// to the statistics manager; the clock needs it for the start of the next day.
int GameDay() {
    const int64_t firstLogin = StatisticStorage::Statistic().FirstLoginTime;
    const DateTime firstDay = DateTimeExtensions::SecondsToDate(firstLogin).date();
    // Counted on the clock faces, zones ignored: the local now against the
    // first start's midnight in UTC.
    const int64_t micros = TimesManager::DateTimeNow().civilMicros() - firstDay.civilMicros();
    return static_cast<int>(std::trunc(static_cast<double>(micros) / MICROS_PER_DAY)) + 1;
}
}  // namespace

DateTime TimesManager::DateTimeNow() {
    return DateTime::Now().AddSeconds(static_cast<double>(GameStorage::Data().LocalTimeSkip));
}

int64_t TimesManager::TotalSecondsNow() { return DateTimeExtensions::TotalSeconds(DateTimeNow()); }

int64_t TimesManager::GetTimeForNextDay() {
    const int64_t firstLogin = StatisticStorage::Statistic().FirstLoginTime;
    // The day count times the day's length is a 32-bit product and wraps as one.
    const auto days = static_cast<uint32_t>(GameDay());
    const auto dayStart = static_cast<int32_t>(days * static_cast<uint32_t>(SECONDS_PER_DAY));
    return firstLogin + dayStart - firstLogin % SECONDS_PER_DAY - TotalSecondsNow();
}

void TimesManager::SkipTime(int64_t seconds) {
    GameStorage::Data().LocalTimeSkip += seconds;
    Storages::Save<GameStorage>();
    Raise(GameEvents::OnLocalTimeSkipped);
}

}  // namespace Vantu::Managers
