/*
 * Checks DateTime's conversions between instants and civil fields, its arithmetic, text form and
 * local offset, and the replaceable clock behind Now and UtcNow. Conversions are compared with
 * fixed instants and with the C library. Tests that depend on the time or the zone install a fake
 * clock through a scope object, because the clock source is shared by the whole process and must
 * be put back afterwards.
 */
#include <engine/core/LogCapture.h>
#include <engine/core/StaticState.h>
#include <engine/platform/DateTime.h>
#include <engine/platform/FakeWallClock.h>

#include <gtest/gtest.h>

#include <ctime>

namespace {

/// Installs a fake wall clock for one test and puts the system clock back.
struct FakeClockScope {
    // WallClock is given the address of this member, so the scope has to outlive every reading of
    // the fake time.
    FakeWallClock clock;
    FakeClockScope(int64_t unixSeconds, int32_t offset) : clock(unixSeconds, offset) { WallClock::SetSource(&clock); }
    ~FakeClockScope() { WallClock::SetSource(nullptr); }
};

}  // namespace

TEST(DateTime, CivilFieldsMatchKnownInstants) {
    struct Case {
        int year, month, day, hour, minute, second;
        int64_t unix;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // The rows sit on edges: the epoch and the second before it, the first second beyond a signed
    // 32-bit count, both ends of years 1 to 9999, and leap years. In 2000, 29 February is day 31 +
    // 29 = 60; in 1600, 1 March is day 61.
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {1970, 1, 2, 0, 0, 0, 86400, DayOfWeek::Friday, 2},
        {1969, 12, 31, 23, 59, 59, -1, DayOfWeek::Wednesday, 365},
        {2000, 2, 29, 12, 34, 56, 951827696, DayOfWeek::Tuesday, 60},
        {1900, 2, 28, 23, 59, 59, -2203891201, DayOfWeek::Wednesday, 59},
        {1600, 3, 1, 0, 0, 0, -11670912000, DayOfWeek::Wednesday, 61},
        {2038, 1, 19, 3, 14, 8, 2147483648, DayOfWeek::Tuesday, 19},
        {2024, 12, 31, 0, 0, 0, 1735603200, DayOfWeek::Tuesday, 366},
        {1, 1, 1, 0, 0, 0, -62135596800, DayOfWeek::Monday, 1},
        {9999, 12, 31, 23, 59, 59, 253402300799, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unix);
        const DateTime fromCivil = DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
        // Each row is checked in both directions, since one conversion can be wrong while the
        // other is right.
        EXPECT_EQ(fromCivil.ToUnixSeconds(), c.unix);
        const DateTime t = DateTime::FromUnixSeconds(c.unix);
        EXPECT_EQ(t.kind(), DateTimeKind::Utc);
        EXPECT_EQ(t.year(), c.year);
        EXPECT_EQ(t.month(), c.month);
        EXPECT_EQ(t.day(), c.day);
        EXPECT_EQ(t.hour(), c.hour);
        EXPECT_EQ(t.minute(), c.minute);
        EXPECT_EQ(t.second(), c.second);
        EXPECT_EQ(t.dayOfWeek(), c.weekday);
        EXPECT_EQ(t.dayOfYear(), c.dayOfYear);
    }
}

// Each stride is three days plus 3607 seconds. The extra hour and seven seconds make the time of
// day drift, so the roughly 24,000 samples do not all fall at midnight.
TEST(DateTime, AgreesWithTheCLibraryOverTwoCenturies) {
    // gmtime_r only as an independent check of our own civil arithmetic.
    for (int64_t seconds = -2208988800; seconds < 4102444800; seconds += 86400 * 3 + 3607) {
        const std::time_t raw = static_cast<std::time_t>(seconds);
        std::tm expected{};
        // ASSERT rather than EXPECT, so that a broken conversion stops at its first mismatch
        // instead of reporting thousands.
        ASSERT_NE(gmtime_r(&raw, &expected), nullptr);
        const DateTime t = DateTime::FromUnixSeconds(seconds);
        // The C fields count years from 1900 and months and days of the year from zero, hence the
        // added offsets.
        ASSERT_EQ(t.year(), expected.tm_year + 1900) << seconds;
        ASSERT_EQ(t.month(), expected.tm_mon + 1) << seconds;
        ASSERT_EQ(t.day(), expected.tm_mday) << seconds;
        ASSERT_EQ(t.hour(), expected.tm_hour) << seconds;
        ASSERT_EQ(t.minute(), expected.tm_min) << seconds;
        ASSERT_EQ(static_cast<int>(t.dayOfWeek()), expected.tm_wday) << seconds;
        ASSERT_EQ(t.dayOfYear(), expected.tm_yday + 1) << seconds;
    }
}

TEST(DateTime, UnixSecondsCutTheFractionTowardZero) {
    EXPECT_EQ(DateTime::FromUnixMicros(1500000).ToUnixSeconds(), 1);
    // Rounding down would give -2 here.
    EXPECT_EQ(DateTime::FromUnixMicros(-1500000).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixMicros(-1).ToUnixSeconds(), 0);
    // The civil reading of a time before the epoch still counts down from the day before.
    const DateTime before = DateTime::FromUnixMicros(-1500000);
    EXPECT_EQ(before.ToString(), "1969-12-31 23:59:58");
    // Midnight less 1.5 s is 23:59:58.5: the civil fields round down to second 58, and the rest is
    // a positive 500 ms.
    EXPECT_EQ(before.millisecond(), 500);
}

TEST(DateTime, NowReadsTheWallClockInLocalTimeWithItsOffset) {
    FakeClockScope scope(951827696, 19800);  // 2000-02-29 12:34:56 UTC, +05:30
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    EXPECT_EQ(utc.ToString(), "2000-02-29 12:34:56");
    EXPECT_EQ(local.ToString(), "2000-02-29 18:04:56");
    EXPECT_EQ(local.kind(), DateTimeKind::Local);
    EXPECT_EQ(local.utcOffsetSeconds(), 19800);
    // Equality compares the instant, not the kind or the civil reading, which differ here by five
    // and a half hours.
    EXPECT_EQ(local, utc);
    EXPECT_EQ(local.ToUnixSeconds(), 951827696);
    EXPECT_EQ(local.ToUniversalTime().ToString(), "2000-02-29 12:34:56");
    EXPECT_EQ(utc.ToLocalTime().ToString(), "2000-02-29 18:04:56");
    // civilMicros includes the offset, so the difference is exactly 19800 seconds.
    EXPECT_EQ(local.civilMicros() - utc.civilMicros(), int64_t{19800} * 1000000);

    scope.clock.Advance(3600.25);
    EXPECT_EQ(DateTime::Now().ToString(), "2000-02-29 19:04:56");
    EXPECT_EQ(DateTime::Now().millisecond(), 250);
    // A local time keeps the offset it was made with when the zone changes.
    scope.clock.SetUtcOffsetSeconds(-3600);
    EXPECT_EQ(local.ToLocalTime().hour(), 18);
    // The clock now stands at 13:34:56 UTC, and an offset of minus one hour makes that 12:34:56.
    EXPECT_EQ(DateTime::Now().hour(), 12);
}

TEST(DateTime, LocalCivilTimesUseTheClocksOffset) {
    FakeClockScope scope(0, -18000);  // UTC-5
    const DateTime local = DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Local);
    // The offset is subtracted to get UTC: 1704067200 + 18000.
    EXPECT_EQ(local.ToUnixSeconds(), 1704085200);  // 2024-01-01 05:00 UTC
    EXPECT_EQ(local.ToString(), "2024-01-01 00:00:00");
    EXPECT_EQ(local.ToUniversalTime().hour(), 5);
}

TEST(DateTime, DateIsMidnightOfTheSameCivilDay) {
    FakeClockScope scope(0, 7200);
    const DateTime local = DateTime::FromCivil(2023, 6, 15, 1, 30, 0, DateTimeKind::Local);
    // At +02:00 this time is still 23:30 UTC on the 14th, so cutting to midnight in UTC would give
    // the wrong day.
    const DateTime midnight = local.date();
    EXPECT_EQ(midnight.kind(), DateTimeKind::Local);
    EXPECT_EQ(midnight.ToString(), "2023-06-15 00:00:00");
    EXPECT_EQ(midnight.ToUniversalTime().ToString(), "2023-06-14 22:00:00");
    // One microsecond before the epoch already belongs to the last day of 1969.
    EXPECT_EQ(DateTime::FromUnixMicros(-1).date().ToString(), "1969-12-31 00:00:00");
}

TEST(DateTime, ArithmeticCrossesMonthYearAndLeapBoundaries) {
    const DateTime t = DateTime::FromCivil(2024, 2, 28, 23, 0, 0);
    EXPECT_EQ(t.AddHours(1).ToString(), "2024-02-29 00:00:00");
    // 36 hours lead through 29 February into March.
    EXPECT_EQ(t.AddDays(1.5).ToString(), "2024-03-01 11:00:00");
    // 28 February is day 59 of the year, so 59 days back is the last day of the year before.
    EXPECT_EQ(t.AddMinutes(-60 * 24 * 59).ToString(), "2023-12-31 23:00:00");
    EXPECT_EQ(t.AddSeconds(0.0000004), t);  // below a microsecond
    // Fractions round to the nearest microsecond: 0.4 gives 0 and 0.6 gives 1.
    EXPECT_EQ(t.AddSeconds(0.0000006).ToUnixMicros() - t.ToUnixMicros(), 1);
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(t, t.AddDays(1)), 86400.0);
    // The result is the second argument minus the first, so swapped arguments give a negative
    // number.
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(t.AddSeconds(2.5), t), -2.5);
    EXPECT_LT(t, t.AddSeconds(1));
    EXPECT_GT(t, t.AddSeconds(-1));

    LogCapture log;
    // 1e12 days are 8.64e22 microseconds, more than 64 bits can hold. The time comes back
    // unchanged, with one error logged.
    EXPECT_EQ(t.AddDays(1e12), t);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(DateTime, InvalidCivilFieldsAreLoggedAndGiveTheEpoch) {
    LogCapture log;
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // Each row breaks one rule: no leap day in 2023, month 13, 31 April, hour 24, minute 60, year
    // 0.
    for (const Case& c : {Case{2023, 2, 29, 0, 0, 0}, Case{2023, 13, 1, 0, 0, 0}, Case{2023, 4, 31, 0, 0, 0},
                          Case{2023, 1, 1, 24, 0, 0}, Case{2023, 1, 1, 0, 60, 0}, Case{0, 1, 1, 0, 0, 0}}) {
        EXPECT_EQ(DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second).ToUnixSeconds(), 0);
    }
    EXPECT_EQ(log.errors().size(), 6u);
    EXPECT_EQ(DateTime::FromCivil(2000, 2, 29).day(), 29);
    // A valid leap day adds no error, so the count stays at six.
    EXPECT_EQ(log.errors().size(), 6u);
}

TEST(DateTime, ParseReadsBackToString) {
    FakeClockScope scope(0, 3600);
    const DateTime local = DateTime::FromCivil(2021, 7, 4, 9, 8, 7, DateTimeKind::Local);
    // Without a kind, the text is read as local time with the clock's current offset.
    const auto parsed = DateTime::Parse(local.ToString());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, local);
    EXPECT_EQ(parsed->kind(), DateTimeKind::Local);
    const auto utc = DateTime::Parse(" 2021-07-04 09:08:07 ", DateTimeKind::Utc);
    ASSERT_TRUE(utc.has_value());
    // Spaces around the text are ignored. The same digits read as UTC lie one hour later, since
    // 09:08:07 at +01:00 is 08:08:07 UTC.
    EXPECT_EQ(utc->ToUnixSeconds(), local.ToUnixSeconds() + 3600);
    // The format is strict: date and time both present, two-digit fields, one space between them,
    // a day that exists and nothing after the seconds.
    for (const char* bad : {"", "2021-07-04", "2021-7-04 09:08:07", "2021-07-04T09:08:07", "2021-02-30 00:00:00",
                            "2021-07-04 09:08:07x", "abcd-07-04 09:08:07"}) {
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    }
}

TEST(WallClock, SystemSourceIsTheMachineClockAndResetUninstallsFakes) {
    // Bracketed by two readings of the C library's clock, however long the
    // reading takes on a busy machine; time() may trail the precise clock by a
    // tick, hence one second of slack at the top.
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t micros = WallClock::UtcMicros();
    const int64_t after = static_cast<int64_t>(std::time(nullptr));
    EXPECT_GE(micros / 1000000, before);
    EXPECT_LE(micros / 1000000, after + 1);
    // The offset is compared for the current moment, because it can change over the year.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(WallClock::UtcOffsetSeconds(), local.tm_gmtoff);

    FakeWallClock fake(42, 60);
    WallClock::SetSource(&fake);
    EXPECT_EQ(WallClock::UtcMicros(), 42000000);
    EXPECT_EQ(WallClock::UtcOffsetSeconds(), 60);
    // The fake clock can also run backwards: 42 - 2 = 40.
    fake.Advance(-2);
    EXPECT_EQ(DateTime::UtcNow().ToUnixSeconds(), 40);
    StaticState::ResetAll();
    // The fake is a local object, so the reset must not leave WallClock pointing at it.
    EXPECT_NE(WallClock::source(), &fake);
}
