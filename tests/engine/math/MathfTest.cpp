/*
 * Pins down the scalar helpers at the inputs where float and int arithmetic goes astray: rounding
 * ties, overflow, wrap points, the seam between 360 and 0 degrees, and empty ranges. The tests
 * share no state. SmoothDamp alone needs something kept between calls: the caller's velocity
 * variable, which has to be passed back in on the next step.
 */
#include <engine/math/Mathf.h>

#include <gtest/gtest.h>

#include <string>

TEST(Mathf, RoundToIntTiesGoToTheEvenNeighbour) {
    struct Case { float in; int out; };
    // Values just beside a tie matter as much as the tie: 0.49999997f is the float right below
    // 0.5, and adding 0.5 before flooring would round it up to 1.
    for (auto [in, out] : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.5f, 0},
                           Case{-1.5f, -2}, Case{-2.5f, -2}, Case{0.49999997f, 0}, Case{2.5000002f, 3},
                           Case{-2.4999998f, -2}, Case{7.0f, 7}, Case{-7.0f, -7}}) {
        SCOPED_TRACE(std::to_string(in));
        EXPECT_EQ(Mathf::RoundToInt(in), out);
        EXPECT_EQ(Mathf::Round(in), static_cast<float>(out));
    }
}

TEST(Mathf, FloatToIntConversionsNeverOverflow) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
    // A float beyond int's range is undefined to cast in C++, so the result must saturate at the
    // nearer limit; NaN gives 0.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), 2147483647);
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), -2147483647 - 1);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), 2147483647);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(Mathf, WrappingHelpersStayInRange) {
    struct Case { float t, length, repeat, pingPong; };
    // For t = 4 and length 3, Repeat starts over and gives 1, while PingPong has turned back at 3
    // and gives 2.
    for (auto c : {Case{0.0f, 3.0f, 0.0f, 0.0f}, Case{4.0f, 3.0f, 1.0f, 2.0f}, Case{-1.0f, 3.0f, 2.0f, 1.0f},
                   Case{7.0f, 3.0f, 1.0f, 1.0f}, Case{6.0f, 3.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.t));
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
    }
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    // The plain difference is 340, more than half a turn, so it becomes 340 - 360 = -20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // Half a turn is equally far both ways; it reads as +180, also after a whole extra turn.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    // The result is not wrapped: 350 plus half of 20 is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step of 50 covers the 20 degrees left, so the target comes back as given, 10 rather than
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, InterpolationClampsWhereItShould) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends leave nothing to divide by, and the answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 9.0f), 0.0f);
    // 0.25 eases to 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625, then scales by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, -2.0f, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);
    // The lowest int has no positive counterpart, so the result saturates.
    EXPECT_EQ(Mathf::Abs(-2147483647 - 1), 2147483647);
}

TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // A gap of 0.5 passes at a million, though 0.0001 fails next to 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothDampArrivesWithoutOvershoot) {
    float velocity = 0.0f;
    float x = 0.0f;
    float previous = x;
    for (int i = 0; i < 200; ++i) {
        // 200 steps of 1/60 s are about 3.3 s, eleven times the smooth time, which is long enough
        // to settle.
        x = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(x, previous);
        ASSERT_LE(x, 10.0f);
        previous = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    float limited = 0.0f;
    velocity = 0.0f;
    limited = Mathf::SmoothDamp(limited, 100.0f, velocity, 0.1f, 5.0f, 1.0f);
    // A top speed of 5 for one second allows a move of 5 at most.
    EXPECT_LE(limited, 5.0f + 1e-4f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case { int in; bool is; int next; int closest; };
    // 5 is nearer to 4 than to 8, while 6 lies midway and takes the upper power. Past 1 << 30 the
    // next power does not fit an int, so next is 0 while closest still works.
    for (auto c : {Case{0, false, 0, 0}, Case{1, true, 1, 1}, Case{2, true, 2, 2}, Case{3, false, 4, 4},
                   Case{5, false, 8, 4}, Case{6, false, 8, 8}, Case{1000, false, 1024, 1024},
                   Case{1 << 30, true, 1 << 30, 1 << 30}, Case{(1 << 30) + 1, false, 0, 1 << 30},
                   Case{-4, false, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.in));
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.is);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest);
    }
}
