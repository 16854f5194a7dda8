/*
 * Checks weighted picks, uniform picks and shuffles over vectors and arrays. Picks are tested with
 * a given draw, where the result can be computed by hand, and with the engine's random source,
 * where the same seed is set twice and the second run must match the first. That source is shared
 * state, so a test that depends on its sequence calls InitState first. The shuffle tests rest on
 * one rule: no element of a longer list stays at its index.
 */
#include "core/util/ArrayExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <engine/math/Random.h>

namespace {

// `factor` tells which element was picked, and `chance` is its weight.
struct EnergyChance {
    float factor;
    float chance;
};

// Each value equals its index, so an element left in place by a shuffle is easy to spot.
std::vector<int> Iota(int count) {
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

}  // namespace

TEST(ArrayExtension, WeightedIndexPicksTheFirstIndexWhoseRunningTotalExceedsTheDraw) {
    struct Case {
        std::vector<float> weights;
        float unit;
        int expected;
    };
    // The draw is the unit value times the sum of the weights. For {1, 2, 1} and 0.25 it is 1: the
    // running total 1 does not exceed it, but 3 does, so index 1 is picked. Leading zero weights
    // are skipped even at a draw of 0, because 0 does not exceed 0.
    const std::vector<Case> cases{
        {{0, 0, 5}, 0.0f, 2},   {{0, 0, 5}, 0.5f, 2},   {{0, 0, 5}, 0.999f, 2},
        {{1, 1}, 0.0f, 0},      {{1, 1}, 0.49f, 0},     {{1, 1}, 0.5f, 1},  // 2 × 0.5 < 1 fails: ties go on
        {{1, 2, 1}, 0.25f, 1},  {{1, 2, 1}, 0.75f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " over " + std::to_string(c.weights.size()) + " weights");
        EXPECT_EQ(ArrayExtension::GetRandomIndexByArrayChances(c.weights, c.unit), c.expected);
    }
}

TEST(ArrayExtension, WeightedIndexFallsBackToAUniformIndexWhenNoIndexQualifies) {
    Random::InitState(11);
    std::set<int> seen;
    const std::vector<float> zeros{0, 0};
    const std::vector<float> some{0, 0, 5};
    for (int i = 0; i < 200; ++i) {
        // With a sum of 0 no running total can exceed the draw, so the index comes from the
        // uniform fallback, and 200 rounds must show both indexes.
        seen.insert(ArrayExtension::GetRandomIndexByArrayChances(zeros));
        // Exactly 1 passes every running total, so even a zero weight can be picked.
        int index = ArrayExtension::GetRandomIndexByArrayChances(some, 1.0f);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 3);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    // An empty list leaves the fallback no index to return, so it throws.
    EXPECT_THROW(ArrayExtension::GetRandomIndexByArrayChances(std::vector<float>{}), std::out_of_range);
}

TEST(ArrayExtension, WeightedIndexDrawsItsUnitValueFromTheEngineSource) {
    const std::vector<float> weights{1, 1, 1, 1};
    Random::InitState(3);
    std::vector<int> drawn;
    for (int i = 0; i < 20; ++i) drawn.push_back(ArrayExtension::GetRandomIndexByArrayChances(weights));
    // Same seed again, now with the unit value passed in. The results match when the short form
    // takes one Random::value() per pick; an extra draw would shift the sequence.
    Random::InitState(3);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(drawn[static_cast<std::size_t>(i)],
                  ArrayExtension::GetRandomIndexByArrayChances(weights, Random::value()));
    }
}

TEST(ArrayExtension, ElementByChanceNeedsTheRunningSumStrictlyAboveTheChance) {
    const std::vector<EnergyChance> energies{{1.0f, 0.2f}, {2.0f, 0.3f}, {3.0f, 0.5f}};
    auto chanceOf = [](const EnergyChance& e) { return e.chance; };
    struct Case {
        float chance;
        float factor;
    };
    // The running sums are 0.2, 0.5 and 1.0. A chance of 0.2 is not below the first sum, so it
    // moves on to the second element, whose factor is 2.
    for (auto [chance, factor] : {Case{0.0f, 1.0f}, Case{0.19f, 1.0f}, Case{0.2f, 2.0f}, Case{0.49f, 2.0f},
                                  Case{0.9f, 3.0f}}) {
        SCOPED_TRACE(chance);
        EXPECT_EQ(ArrayExtension::GetElementByChance(energies, chanceOf, chance).factor, factor);
    }
    // The sums end at 1.0, so 1.5 finds no element. Unlike the weighted index, this pick has no
    // fallback and throws.
    try {
        ArrayExtension::GetElementByChance(energies, chanceOf, 1.5f);
        FAIL() << "a chance past the weights must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Chances in array is calculated incorrectly");
    }
}

TEST(ArrayExtension, ElementByChanceWithoutAChanceUsesTheEngineUnitValue) {
    // These weights are exact in binary and add up to 1 without rounding, so a unit value below 1
    // finds an element.
    const std::vector<EnergyChance> energies{{1.0f, 0.25f}, {2.0f, 0.25f}, {3.0f, 0.5f}};
    auto chanceOf = [](const EnergyChance& e) { return e.chance; };
    Random::InitState(5);
    std::vector<float> drawn;
    for (int i = 0; i < 20; ++i) drawn.push_back(ArrayExtension::GetElementByChance(energies, chanceOf).factor);
    Random::InitState(5);
    for (float factor : drawn) {
        EXPECT_EQ(factor, ArrayExtension::GetElementByChance(energies, chanceOf, Random::value()).factor);
    }
}

TEST(ArrayExtension, RandomElementCoversTheContainerAndRejectsAnEmptyOne) {
    Random::InitState(1);
    const std::vector<int> list{10, 20, 30};
    const std::array<int, 3> array{10, 20, 30};
    const int cArray[3] = {10, 20, 30};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(ArrayExtension::Random(list));
        seen.insert(ArrayExtension::Random(array));
        seen.insert(ArrayExtension::Random(cArray));
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
    EXPECT_THROW(ArrayExtension::Random(std::vector<int>{}), std::out_of_range);
    EXPECT_THROW(ArrayExtension::Random(std::array<int, 0>{}), std::out_of_range);
}

// For two elements, swapping is the sole arrangement in which both move, so the result does not
// depend on the seed.
TEST(ArrayExtension, ShuffleOfTwoElementsAlwaysSwapsThem) {
    for (int seed : {ArrayExtension::UNSEEDED, 0, 1, 42, 123456}) {
        SCOPED_TRACE(seed);
        std::vector<std::string> pair{"a", "b"};
        ArrayExtension::Shuffle(pair, seed);
        EXPECT_EQ(pair, (std::vector<std::string>{"b", "a"}));
    }
}

TEST(ArrayExtension, ShuffleMovesEveryElementAndKeepsTheSameElements) {
    for (int size : {3, 5, 10, 33}) {
        for (int seed : {0, 7, 99}) {
            SCOPED_TRACE(std::to_string(size) + " elements, seed " + std::to_string(seed));
            std::vector<int> values = Iota(size);
            ArrayExtension::Shuffle(values, seed);
            for (int i = 0; i < size; ++i) EXPECT_NE(values[static_cast<std::size_t>(i)], i);
            // Sorting the result back to 0, 1, 2 and so on shows that nothing was lost or
            // duplicated while moving.
            std::vector<int> sorted = values;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, Iota(size));
        }
    }
}

TEST(ArrayExtension, SeededShuffleRepeatsAndDifferentSeedsUsuallyDiffer) {
    std::vector<int> first = Iota(12);
    std::vector<int> second = Iota(12);
    ArrayExtension::Shuffle(first, 2024);
    ArrayExtension::Shuffle(second, 2024);
    EXPECT_EQ(first, second);

    // An array of the same length and seed must end in the same order as the vector, so the kind
    // of container plays no part.
    std::array<int, 12> array{};
    const std::vector<int> source = Iota(12);
    std::copy(source.begin(), source.end(), array.begin());
    ArrayExtension::Shuffle(array, 2024);
    EXPECT_TRUE(std::equal(array.begin(), array.end(), first.begin()));

    std::vector<int> other = Iota(12);
    ArrayExtension::Shuffle(other, 2025);
    EXPECT_NE(first, other);
}

TEST(ArrayExtension, UnseededShuffleFollowsTheEngineSource) {
    Random::InitState(77);
    std::vector<int> first = Iota(12);
    std::vector<int> second = Iota(12);
    // Two unseeded shuffles in a row take their seeds from the engine source, which moves on
    // between them; resetting it below replays the first.
    ArrayExtension::Shuffle(first, ArrayExtension::UNSEEDED);
    ArrayExtension::Shuffle(second, ArrayExtension::UNSEEDED);
    EXPECT_NE(first, second);  // two shuffles in a run draw different seeds

    Random::InitState(77);
    std::vector<int> replay = Iota(12);
    ArrayExtension::Shuffle(replay, ArrayExtension::UNSEEDED);
    EXPECT_EQ(replay, first);  // a run with the same engine seed repeats
}

// With fewer than two elements no arrangement moves them all, so the shuffle has to return without
// trying.
TEST(ArrayExtension, ShuffleLeavesEmptyAndSingleContainersAlone) {
    std::vector<int> empty;
    std::vector<int> single{5};
    ArrayExtension::Shuffle(empty, 3);
    ArrayExtension::Shuffle(single, 3);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<int>{5});
}
