/*
 * Checks the ranges, repeatability and geometric draws of the global random source. Its state is
 * static and shared, and drawing moves it on, so each test seeds it with InitState before it
 * draws. Seeding again, restoring a saved state or resetting the static state must all replay a
 * sequence exactly.
 */
#include <engine/math/Random.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/core/StaticState.h>

namespace {
// Draws exactly count values, so two calls made from equal states can be compared element by
// element.
std::vector<float> Draws(int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::value());
    return out;
}
}  // namespace

TEST(Random, IntegerRangeExcludesTheTop) {
    Random::InitState(7);
    struct Case { int lo, hi; };
    // The last range is 4294967295 wide, more than an int holds, so a width computed in int would
    // overflow.
    for (auto [lo, hi] : {Case{0, 1}, Case{0, 3}, Case{-5, 5}, Case{-2147483647 - 1, 2147483647}}) {
        SCOPED_TRACE(std::to_string(lo) + ".." + std::to_string(hi));
        bool sawBottom = false;
        for (int i = 0; i < 500; ++i) {
            int v = Random::Range(lo, hi);
            EXPECT_GE(v, lo);
            EXPECT_LT(v, hi);
            sawBottom = sawBottom || v == lo;
        }
        // Only small ranges can be expected to hit the bottom: with 10 values, missing it in 500
        // draws has a chance of about 1e-23. The subtraction is done in long long because the
        // widest range would overflow int.
        if (hi - static_cast<long long>(lo) <= 10) {
            EXPECT_TRUE(sawBottom);
        }
    }
    // An empty or reversed int range returns its first argument.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(9, 2), 9);
}

TEST(Random, SmallIntegerRangeHitsEveryValue) {
    Random::InitState(3);
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i) ++counts[Random::Range(0, 4)];
    // The standard deviation of each count is about 27, so 150 leaves more than five of them.
    for (int c : counts) EXPECT_NEAR(c, 1000, 150);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::InitState(11);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        // Reversed float bounds cover the same interval, unlike the int overload.
        float reversed = Random::Range(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, UnitValueReachesBothEndsExactly) {
    // 2^23 equally likely steps from 0 to 1: both ends turn up within a few
    // times that many draws.
    Random::InitState(1);
    bool sawZero = false, sawOne = false;
    // The cap is nearly five times the 2^23 steps; the loop ends early once both ends have been
    // seen.
    for (int i = 0; i < 40000000 && !(sawZero && sawOne); ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sawZero = sawZero || v == 0.0f;
        sawOne = sawOne || v == 1.0f;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawOne);
}

TEST(Random, SameSeedGivesTheSameSequenceEverywhere) {
    Random::InitState(42);
    // Pinned: a change of algorithm or seeding shows up here.
    EXPECT_EQ(Random::NextUInt(), 1776835114u);
    EXPECT_EQ(Random::NextUInt(), 4165204688u);
    // Ranges draw from the same stream, so this value depends on the two draws before it.
    EXPECT_EQ(Random::Range(0, 1000), 3);
    Random::InitState(42);
    std::vector<float> first = Draws(50);
    Random::InitState(42);
    EXPECT_EQ(Draws(50), first);
    Random::InitState(43);
    EXPECT_NE(Draws(50), first);
}

TEST(Random, SavedStateReplaysTheDraws) {
    Random::InitState(5);
    Draws(10);
    // Saved after ten draws, so the replay has to resume in mid-sequence rather than from the
    // seed.
    Random::State saved = Random::state();
    std::vector<float> after = Draws(20);
    Vector3 sphere = Random::insideUnitSphere();
    Random::SetState(saved);
    EXPECT_EQ(Random::state(), saved);
    EXPECT_EQ(Draws(20), after);
    // This matches only if the twenty values before it moved the state on by the same amount as
    // the first time.
    EXPECT_EQ(Random::insideUnitSphere(), sphere);
    // The generator cannot run from all zeros, so that state is refused.
    Random::SetState(Random::State{});
    EXPECT_NE(Random::state(), Random::State{});
}

TEST(Random, StaticResetReturnsToTheDefaultSeed) {
    Random::InitState(Random::DEFAULT_SEED);
    std::vector<float> fresh = Draws(5);
    // Moves away from the default seed, so the reset has something to undo.
    Random::InitState(999);
    Draws(3);
    EXPECT_TRUE(StaticState::IsRegistered("Random"));
    StaticState::ResetAll();
    EXPECT_EQ(Draws(5), fresh);
}

TEST(Random, GeometricDrawsStayInTheirShapes) {
    Random::InitState(17);
    float sumX = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        Vector3 inside = Random::insideUnitSphere();
        ASSERT_LE(inside.sqrMagnitude(), 1.0f);
        Vector3 on = Random::onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        sumX += on.x;
        Vector2 circle = Random::insideUnitCircle();
        ASSERT_LE(circle.sqrMagnitude(), 1.0f);
        Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // The x of a uniform point on the sphere has a standard deviation of 0.58, so the mean of 2000
    // has about 0.013, and 0.05 is nearly four of those.
    EXPECT_NEAR(sumX / 2000.0f, 0.0f, 0.05f);
}

TEST(Random, ColorHsvDrawsWithinTheRanges) {
    Random::InitState(23);
    for (int i = 0; i < 200; ++i) {
        Color c = Random::ColorHSV();
        ASSERT_EQ(c.a, 1.0f);
        for (float channel : {c.r, c.g, c.b}) {
            ASSERT_GE(channel, 0.0f);
            ASSERT_LE(channel, 1.0f);
        }
        // The value is limited to 0.1 to 0.2 and alpha is fixed at 0.5; the small slack below is
        // for rounding on the way through RGB and back.
        Color dim = Random::ColorHSV(0, 1, 0, 1, 0.1f, 0.2f, 0.5f, 0.5f);
        float h, s, v;
        Color::RGBToHSV(dim, h, s, v);
        ASSERT_GE(v, 0.1f - 1e-6f);
        ASSERT_LE(v, 0.2f + 1e-6f);
        ASSERT_EQ(dim.a, 0.5f);
    }
}
