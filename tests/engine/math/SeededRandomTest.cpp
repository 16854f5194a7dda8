/*
 * Checks a generator that keeps its state in the object, so its sequence depends on its seed alone
 * and not on the global Random. Bounded draws leave out the top and fall back to the lower bound
 * when the range is empty.
 */
#include <engine/math/SeededRandom.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/math/Random.h>

namespace {
std::vector<int> Sequence(int seed, int count) {
    SeededRandom r(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(r.Next(1000));
    return out;
}
}  // namespace

TEST(SeededRandom, SameSeedGivesTheSameSequenceEverywhere) {
    SeededRandom r(7);
    // Pinned: a change of algorithm shows up here.
    EXPECT_EQ(r.Next(), 837153009);
    EXPECT_EQ(r.Next(), 36052587);
    SeededRandom bounded(7);
    // Matches the first unbounded value scaled down: 837153009 / 2147483647 is about 0.3898, which
    // gives 38 of 100.
    EXPECT_EQ(bounded.Next(100), 38);
    EXPECT_EQ(bounded.Next(100), 1);
    EXPECT_EQ(Sequence(123, 100), Sequence(123, 100));
    EXPECT_NE(Sequence(123, 100), Sequence(124, 100));
    EXPECT_NE(Sequence(0, 100), Sequence(-1, 100));
}

TEST(SeededRandom, IsIndependentOfTheGlobalSource) {
    Random::InitState(1);
    std::vector<int> a = Sequence(99, 20);
    Random::InitState(2);
    // Neither another global seed nor an extra global draw may shift the sequence.
    Random::value();
    EXPECT_EQ(Sequence(99, 20), a);
}

TEST(SeededRandom, RangesExcludeTheTop) {
    SeededRandom r(5);
    struct Case { int lo, hi; };
    for (auto [lo, hi] : {Case{0, 1}, Case{0, 2}, Case{-3, 3}, Case{10, 11}, Case{-2147483647 - 1, 2147483647}}) {
        SCOPED_TRACE(std::to_string(lo) + ".." + std::to_string(hi));
        for (int i = 0; i < 500; ++i) {
            int v = r.Next(lo, hi);
            ASSERT_GE(v, lo);
            ASSERT_LT(v, hi);
        }
    }
    EXPECT_EQ(r.Next(0), 0);
    // A zero or negative bound gives 0 instead of failing.
    EXPECT_EQ(r.Next(-5), 0);
    EXPECT_EQ(r.Next(4, 4), 4);
    EXPECT_EQ(r.Next(4, 1), 4);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_GE(r.Next(), 0);
        ASSERT_LT(r.Next(), 2147483647);
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(SeededRandom, ShuffleIndexDrawsAreUniform) {
    SeededRandom r(2024);
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) ++counts[r.Next(3)];
    // The standard deviation is about 26, so 120 is more than four of them.
    for (int c : counts) EXPECT_NEAR(c, 1000, 120);
}
