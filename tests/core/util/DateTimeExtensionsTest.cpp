/*
 * Checks conversions between dates and whole seconds since the Unix epoch, with a fake clock
 * standing in for the machine's time zone, and the folding of angles in degrees.
 */
#include "core/util/DateTimeExtensions.h"
#include "core/util/MathV.h"

#include <engine/platform/FakeWallClock.h>

#include <gtest/gtest.h>

TEST(DateTimeExtensions, CountsWholeUtcSecondsFromTheEpoch) {
    const DateTime secondDay = DateTime::FromCivil(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(secondDay), 86400);
    EXPECT_EQ(DateTimeExtensions::SecondsToDate(86400), secondDay);
    EXPECT_EQ(DateTimeExtensions::SecondsToDate(86400).kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(DateTimeExtensions::Epoch), 0);

    // The fraction is cut toward zero on both sides of the epoch.
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(DateTime::FromUnixMicros(1'500'000)), 1);
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(DateTime::FromUnixMicros(-1'500'000)), -1);
}

TEST(DateTimeExtensions, ReadsALocalTimeInUtc) {
    // A zone of its own rather than the machine's, which may be UTC itself.
    FakeWallClock clock(0, 2 * 3600);
    WallClock::SetSource(&clock);
    const DateTime utc = DateTime::FromUnixSeconds(1'700'000'000);
    const DateTime local = utc.ToLocalTime();
    // The clock is a local object, so the source is put back before it goes away. The conversion
    // to seconds below therefore runs without the fake zone.
    WallClock::SetSource(nullptr);
    // The UTC hour is 22, so two hours later is 24, which wraps to 0 on the next day.
    EXPECT_EQ(local.hour(), (utc.hour() + 2) % 24);
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(local), 1'700'000'000);
}

TEST(MathV, RoundAngleFoldsAnglesAbove180) {
    struct Case {
        float angle, folded;
    };
    // Angles above 180 lose a full turn: 270 becomes 270 - 360 = -90. Exactly 180 stays, and so do
    // negative angles such as -30.
    for (auto [angle, folded] : {Case{270, -90}, Case{180, 180}, Case{180.5f, -179.5f}, Case{0, 0},
                                 Case{359, -1}, Case{-30, -30}}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(MathV::RoundAngle(angle), folded);
    }
}
