// The game day, the day change raised once per new day, the returning days
// and the random identity kept by the save.

#include "tests/meta/progress/StatisticManagerWorld.h"

#include <gtest/gtest.h>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t DAY = 24 * HOUR;
// Frames of a little more than the updater's second at the world's fixed 1/60 s.
constexpr int ONE_SECOND_FRAMES = 65;

using StatisticManagerDaysTest = StatisticWorld;

// Days follow local midnights, not spans of 24 hours since the first start. A start at 23:59
// therefore reaches day 2 after one minute.
TEST_F(StatisticManagerDaysTest, TheSecondDayBeginsAtTheFirstMidnightWhateverTheHourOfTheFirstStart) {
    struct Case {
        const char* name;
        std::int64_t firstStartAfterMidnight;
        int utcOffset;
    };
    // With an offset of three hours, 00:30 local time is 21:30 UTC on the day before; with minus
    // five hours, 22:00 local time is 03:00 UTC on the next day. Counting days in UTC would fail
    // both cases.
    for (const Case& c : {Case{"a minute after midnight", 60, 0}, Case{"a minute before midnight", DAY - 60, 0},
                          Case{"just after local midnight, a day behind in UTC", 30 * 60, 3 * 3600},
                          Case{"late in the evening, a day ahead in UTC", 22 * HOUR, -5 * 3600}}) {
        SCOPED_TRACE(c.name);
        clock().SetUtcOffsetSeconds(c.utcOffset);
        // Local midnight of 2026-01-01 on this clock.
        const std::int64_t midnight = START_UNIX_SECONDS - c.utcOffset;
        clock().SetUnixSeconds(midnight + c.firstStartAfterMidnight);
        // A value of -1 stands for no first login yet, so the initialisation below records the
        // current time.
        Stats().FirstLoginTime = -1;
        GameInit();
        EXPECT_EQ(Stats().FirstLoginTime, midnight + c.firstStartAfterMidnight);
        EXPECT_EQ(StatisticManager::GetDayFromLogin(), 1);
        clock().SetUnixSeconds(midnight + DAY - 1);
        EXPECT_EQ(StatisticManager::GetDayFromLogin(), 1);
        clock().SetUnixSeconds(midnight + DAY);
        EXPECT_EQ(StatisticManager::GetDayFromLogin(), 2);
        // Nine midnights after the first day make day 10, since the first day counts as 1.
        clock().SetUnixSeconds(midnight + 9 * DAY + 5);
        EXPECT_EQ(StatisticManager::GetDayFromLogin(), 10);
    }
}

TEST_F(StatisticManagerDaysTest, TheDayChangeIsRaisedOncePerNewDayWithinASecond) {
    // The clock starts three seconds before the second day, so the later advance of 3 lands
    // exactly on midnight.
    clock().SetUnixSeconds(START_UNIX_SECONDS + DAY - 3);
    GameInit();
    GameInit();  // a second battle's initialisation starts no second updater
    World::StepFrames(2);
    EXPECT_EQ(dayChanges, 1) << "the first day is a new day";
    EXPECT_EQ(Stats().LastSavedDay, 1);

    World::StepFrames(ONE_SECOND_FRAMES);
    EXPECT_EQ(dayChanges, 1);

    clock().Advance(3);
    World::StepFrames(ONE_SECOND_FRAMES);
    EXPECT_EQ(dayChanges, 2);
    EXPECT_EQ(Stats().LastSavedDay, 2);
    // Five more seconds on the same day show that the update compares with the saved day and does
    // not raise the change each time it runs.
    for (int second = 0; second < 5; ++second) World::StepFrames(ONE_SECOND_FRAMES);
    EXPECT_EQ(dayChanges, 2);

    // The recorded day changes start at 0 again here, while the saved day 2 survives the restart.
    Restart();
    GameInit();
    World::StepFrames(ONE_SECOND_FRAMES);
    EXPECT_EQ(dayChanges, 0) << "the saved day is not raised again";
    clock().Advance(DAY);
    World::StepFrames(ONE_SECOND_FRAMES);
    EXPECT_EQ(dayChanges, 1);
}

TEST_F(StatisticManagerDaysTest, AReturnedDayCountsOnAnotherDayOfTheMonthFromLevel4) {
    struct Case {
        const char* name;
        int playerLevel;
        std::int64_t later;
        int returnedDays;
    };
    // 2026-01-01 to 2026-02-01 is 31 days: the same day of a later month.
    for (const Case& c : {Case{"the next day", 4, DAY, 1}, Case{"the same day of the next month", 4, 31 * DAY, 0},
                          Case{"later the same day", 4, 5 * HOUR, 0}, Case{"the next day on level 3", 3, DAY, 0}}) {
        SCOPED_TRACE(c.name);
        clock().SetUnixSeconds(START_UNIX_SECONDS + HOUR);
        GameStorage::Data().Level = c.playerLevel;
        // Clearing the data makes each case start without a last update day, which the first
        // initialisation then sets to 1, the day of the month.
        OffersStorage::Data().StatisticsData = {};
        GameInit();
        EXPECT_EQ(OffersStorage::Data().StatisticsData.LastUpdateDay, 1);
        // Read after the first initialisation, so only what the second one adds is measured.
        const int before = OffersStorage::Data().StatisticsData.UserReturnedDays;
        clock().Advance(static_cast<double>(c.later));
        GameInit();
        EXPECT_EQ(OffersStorage::Data().StatisticsData.UserReturnedDays - before, c.returnedDays);
    }
}

TEST_F(StatisticManagerDaysTest, TheRandomIdentityIsDrawnOnceAndKeptAcrossRestarts) {
    const int id = StatisticManager::GetUserRandomID();
    EXPECT_GE(id, 0);
    // The bound itself is excluded: the identity lies from 0 to one below it.
    EXPECT_LT(id, StatisticStorage::GameStatisticData::RANDOM_ID_BOUND);
    GameInit();
    Restart();
    GameInit();
    EXPECT_EQ(StatisticManager::GetUserRandomID(), id);
}

}  // namespace
