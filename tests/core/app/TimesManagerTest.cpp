/*
 * Checks the game clock and the countdown to the next day against a simulated clock, a UTC offset,
 * the stored first login time and the stored time skip. Each test sets those inputs directly and
 * then reads TimesManager, so no real time passes.
 */
#include "core/app/TimesManager.h"

#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/Delegate.h>
#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace Vantu;
using Vantu::Managers::TimesManager;

namespace {

// 64-bit, so products with it do not overflow; places that need 32-bit values cast explicitly.
constexpr int64_t DAY = 86400;
constexpr int64_t HOUR = 3600;

class TimesManagerTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        RegisterStorageTypes();
        EventsService::CollectEvents();
    }
    static void FirstLoginAt(int64_t seconds) { StatisticStorage::Statistic().FirstLoginTime = seconds; }
};

TEST_F(TimesManagerTest, TheStoredSkipMovesEveryReadingOfTheClock) {
    clock().SetUtcOffsetSeconds(2 * HOUR);
    GameStorage::Data().LocalTimeSkip = HOUR;

    // The count of seconds takes the skip but not the UTC offset; only the DateTime below shows
    // both.
    EXPECT_EQ(TimesManager::TotalSecondsNow(), START_UNIX_SECONDS + HOUR);
    const DateTime now = TimesManager::DateTimeNow();
    EXPECT_EQ(now.kind(), DateTimeKind::Local);
    EXPECT_EQ(now.hour(), 3);  // midnight UTC, two hours east, one hour skipped
}

TEST_F(TimesManagerTest, TheNextDayStartsAtTheNextMidnightAfterTheFirstStartsDay) {
    struct Case {
        const char* what;
        int64_t firstLogin;
        int64_t now;
        int32_t offset;
        int64_t expected;
    };
    const int64_t start = START_UNIX_SECONDS;  // a UTC midnight
    // The expected value is the first login's UTC midnight plus the whole days begun so far, minus
    // now. On the third day that is 72 h - 71 h = 1 h. In the eastern case 22:00 UTC is 01:00
    // local on the second day, so the next day starts at 48 h, and 48 h - 22 h = 26 h.
    const Case cases[] = {
        {"first day", start + 2 * HOUR, start + 10 * HOUR, 0, 14 * HOUR},
        {"first second of the day", start, start, 0, DAY},
        {"third day", start + 5 * HOUR, start + 2 * DAY + 23 * HOUR, 0, HOUR},
        // Days are counted on the local clock face against the first start's UTC midnight.
        {"east of UTC, past local midnight", start, start + 22 * HOUR, 3 * static_cast<int32_t>(HOUR), 26 * HOUR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock().SetUnixSeconds(c.now);
        clock().SetUtcOffsetSeconds(c.offset);
        FirstLoginAt(c.firstLogin);
        EXPECT_EQ(TimesManager::GetTimeForNextDay(), c.expected);
    }
}

TEST_F(TimesManagerTest, TheDayStartIsA32BitProductThatWrapsPastItsRange) {
    // 2040-01-01: day 25568 counted from 1970, past the last day a 32-bit second count holds.
    const int64_t now = 2208988800;
    clock().SetUnixSeconds(now);
    FirstLoginAt(0);

    const auto day = static_cast<uint32_t>(now / DAY + 1);
    // The product is 25568 * 86400 = 2209075200, above the 32-bit maximum of 2147483647, and
    // becomes -2085892096. It is multiplied unsigned because signed overflow is undefined in C++.
    const auto wrapped = static_cast<int32_t>(day * static_cast<uint32_t>(DAY));
    EXPECT_LT(wrapped, 0);
    EXPECT_EQ(TimesManager::GetTimeForNextDay(), wrapped - now);
}

TEST_F(TimesManagerTest, SkippingTimeSavesTheSkipAndAnnouncesItOnce) {
    FirstLoginAt(START_UNIX_SECONDS);
    clock().SetUnixSeconds(START_UNIX_SECONDS + 6 * HOUR);
    int announced = 0;
    GameEvents::OnLocalTimeSkipped =
        GameEvents::OnLocalTimeSkipped + Handler<>::Closure(1, [&announced] { ++announced; }, "test");
    // Six hours into the first day, so this is 18 h.
    const int64_t before = TimesManager::GetTimeForNextDay();

    TimesManager::SkipTime(DAY);

    // No frame is stepped in between, so the event must be raised inside SkipTime itself.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(GameStorage::Data().LocalTimeSkip, DAY);
    EXPECT_TRUE(Storages::IsQueued<GameStorage>());
    EXPECT_EQ(TimesManager::TotalSecondsNow(), START_UNIX_SECONDS + 6 * HOUR + DAY);
    // The day count moves with the clock, so a whole day skipped leaves the same time to the next day.
    EXPECT_EQ(TimesManager::GetTimeForNextDay(), before);

    TimesManager::SkipTime(12 * HOUR);
    EXPECT_EQ(announced, 2);
    // The clock face moves from 06:00 to 18:00, leaving 18 h - 12 h = 6 h.
    EXPECT_EQ(TimesManager::GetTimeForNextDay(), before - 12 * HOUR);
}

}  // namespace
