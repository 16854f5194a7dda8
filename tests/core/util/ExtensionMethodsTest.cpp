/*
 * Pins the results of helpers that need no scene: rounding, saturating sums, range mapping,
 * averages, curves through space, vector conversions, random ranges, layer masks, analytics names,
 * comparers and text formatting. Tests call a helper with small literal inputs and compare with
 * values worked out by hand, many of them at ties, limits, empty lists or values outside the
 * range. The one piece of shared state used here is the random generator, which its test seeds
 * first.
 */
#include "core/util/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <engine/math/Random.h>

using Vantu::CurrencyFlowPlace;
using Vantu::CurrencyFlowReason;
using Vantu::MortalEntityCategory;
using Vantu::WalletType;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Turns the expected failure into its message so that the text can be compared. Only
// std::runtime_error is caught, so another exception type escapes and fails the test. The fallback
// text shows up in the failure output when nothing was thrown.
std::string AnalyticsError(WalletType type) {
    try {
        ExtensionMethods::GetAnalyticsName(type);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no exception";
}

}  // namespace

TEST(ExtensionMethods, RoundingTiesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        int rounded;
    };
    // A tie goes to the even side, so 1.5 and 2.5 both give 2 and -2.5 gives -2. The last two
    // cases are no ties and go to the nearest integer.
    for (auto [value, rounded] : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.5f, 0},
                                  Case{-2.5f, -2}, Case{2.4f, 2}, Case{2.6f, 3}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ExtensionMethods::RoundToInt(value), rounded);
    }
    // The value is divided by the step, rounded and multiplied back: 123 / 10 = 12.3 gives 12 and
    // so 120. 135 gives 13.5, a tie that goes to 14 and so 140.
    EXPECT_EQ(ExtensionMethods::RountToNum(123, 10), 120);
    EXPECT_EQ(ExtensionMethods::RountToNum(125, 10), 120);  // 12.5 rounds to 12
    EXPECT_EQ(ExtensionMethods::RountToNum(135, 10), 140);
    EXPECT_EQ(ExtensionMethods::RoundToLargestInt(2.0f), 2);
    EXPECT_EQ(ExtensionMethods::RoundToLargestInt(2.1f), 3);
    // The rounding is towards positive infinity, not away from zero, so -2.5 becomes -2.
    EXPECT_EQ(ExtensionMethods::RoundToLargestInt(-2.5f), -2);
}

TEST(ExtensionMethods, AddUncheckedSaturatesAtTheIntLimits) {
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    EXPECT_EQ(ExtensionMethods::AddUnchecked(MAX, 1), MAX);
    EXPECT_EQ(ExtensionMethods::AddUnchecked(MIN, -1), MIN);
    // The largest and smallest int add up to -1, which fits, so an extreme operand alone must not
    // trigger the limit.
    EXPECT_EQ(ExtensionMethods::AddUnchecked(MAX, MIN), -1);
    EXPECT_EQ(ExtensionMethods::AddUnchecked(2, 3), 5);
}

TEST(ExtensionMethods, MapsBetweenRanges) {
    // 20 lies at (20 - 0) / (10 - 0) = 2 times the input range, and the output follows it past 1.
    EXPECT_FLOAT_EQ(ExtensionMethods::Map(20, 0, 10, 0, 1), 2.0f);  // not clamped
    EXPECT_FLOAT_EQ(ExtensionMethods::MapClamped(5, 0, 10, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(ExtensionMethods::MapClamped(20, 0, 10, 0, 1), 1.0f);
    EXPECT_FLOAT_EQ(ExtensionMethods::MapClamped(-20, 0, 10, 0, 1), 0.0f);
    // 10 + 0.25 * (20 - 10) = 12.5. Map01Out undoes this: (12.5 - 10) / 10 = 0.25.
    EXPECT_FLOAT_EQ(ExtensionMethods::Map01In(0.25f, 10, 20), 12.5f);
    EXPECT_FLOAT_EQ(ExtensionMethods::Map01Out(12.5f, 10, 20), 0.25f);
    // Zero counts as positive, so the result is 1 or -1 here and a caller can multiply by it
    // without losing the value.
    EXPECT_EQ(ExtensionMethods::Sign(0.0f), 1.0f);
    EXPECT_EQ(ExtensionMethods::Sign(-0.1f), -1.0f);
}

TEST(ExtensionMethods, AveragesIncludeTheExtraValue) {
    EXPECT_FLOAT_EQ(ExtensionMethods::Average(std::vector<float>{1, 2, 6}), 3.0f);
    // The extra value enters both the sum and the divisor: (6 + 1 + 2) / 3 = 3. With an empty list
    // the divisor is therefore 1, and the value itself comes back.
    EXPECT_FLOAT_EQ(ExtensionMethods::Average(6.0f, std::vector<float>{1, 2}), 3.0f);
    EXPECT_FLOAT_EQ(ExtensionMethods::Average(4.0f, std::vector<float>{}), 4.0f);
    ExpectNear(ExtensionMethods::Average(Vector3(3, 0, 0), std::vector<Vector3>{{0, 3, 0}, {0, 0, 3}}), {1, 1, 1});
    EXPECT_EQ(ExtensionMethods::Average(Vector3(1, 2, 3), std::vector<Vector3>{}), Vector3(1, 2, 3));
}

TEST(ExtensionMethods, ParabolaClampsTheStraightPartButNotTheArc) {
    const Vector3 start(0, 0, 0), end(10, 0, 0);
    ExpectNear(ExtensionMethods::YParabola(start, end, 2, 0.5f), {5, 2, 0});
    // The straight part stops at the end point, x = 10, while the arc goes on: 4 * 2 * 1.5 * (1 -
    // 1.5) = -6. At 0.5 the same formula gives the full height, 2.
    ExpectNear(ExtensionMethods::YParabola(start, end, 2, 1.5f), {10, -6, 0});
    ExpectNear(ExtensionMethods::YParabola(start, end, 2, 0.0f), {0, 0, 0});
    ExpectNear(ExtensionMethods::ZParabola(start, end, 2, 0.5f), {5, 0, 2});
    // The arc is added on x while the straight part runs along y, giving 3 and 5.
    ExpectNear(ExtensionMethods::XParabola(Vector3(0, 0, 0), Vector3(0, 10, 0), 3, 0.5f), {3, 5, 0});

    const Vector2 flat = ExtensionMethods::YParabola(Vector2Int(0, 0), Vector2Int(10, 0), 2, 0.5f);
    EXPECT_FLOAT_EQ(flat.x, 5.0f);
    EXPECT_FLOAT_EQ(flat.y, 2.0f);
}

TEST(ExtensionMethods, LinearPositionWalksThePolylineInEqualShares) {
    const std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    // Two segments take half of the range each. 0.75 * 2 = 1.5, so the point is halfway along the
    // second segment, at {10, 5, 0}.
    ExpectNear(ExtensionMethods::GetLinearPosition(points, 0.75f), {10, 5, 0});
    ExpectNear(ExtensionMethods::GetLinearPosition(points, 0.25f), {5, 0, 0});
    ExpectNear(ExtensionMethods::GetLinearPosition(points, 1.0f), {10, 10, 0});
    // Shares below 0 or above 1 stop at the first or last point.
    ExpectNear(ExtensionMethods::GetLinearPosition(points, -1.0f), {0, 0, 0});
    ExpectNear(ExtensionMethods::GetLinearPosition(points, 2.0f), {10, 10, 0});
}

TEST(ExtensionMethods, VectorComponentHelpers) {
    EXPECT_EQ(ExtensionMethods::XZ(Vector3(1, 2, 3)), Vector2(1, 3));
    // The second component of a Vector2 becomes z and y is set to 0, the reverse of the conversion
    // above except for the lost y.
    EXPECT_EQ(ExtensionMethods::XZ(Vector2(1, 2)), Vector3(1, 0, 2));
    EXPECT_EQ(ExtensionMethods::WithY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
    EXPECT_EQ(ExtensionMethods::WithZ(Vector2(1, 2), 7), Vector3(1, 2, 7));
    EXPECT_EQ(ExtensionMethods::ToVector3List({Vector2Int(1, 2), Vector2Int(3, 4)}),
              (std::vector<Vector3>{{1, 2, 0}, {3, 4, 0}}));
}

TEST(ExtensionMethods, RandomMinMaxIncludesBothEndsOfAnIntRange) {
    // A fixed seed makes the run repeatable. With three possible values, 300 draws make it
    // practically certain that both ends turn up.
    Random::InitState(9);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 300; ++i) {
        int v = ExtensionMethods::RandomMinMax(Vector2Int(2, 4));
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 4);
        sawLow |= v == 2;
        sawHigh |= v == 4;
        Vector3 p = ExtensionMethods::RandomInsideCube(Vector3(2, 4, 6));
        // The argument is the full edge length of a cube centred on the origin, so each component
        // stays within half of it: 1, 2 and 3.
        EXPECT_LE(std::fabs(p.x), 1.0f);
        EXPECT_LE(std::fabs(p.y), 2.0f);
        EXPECT_LE(std::fabs(p.z), 3.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST(ExtensionMethods, SumEulersAveragesAnglesReadFrom0To360) {
    const Quaternion a = Quaternion::Euler(0, 350, 0);
    const Quaternion b = Quaternion::Euler(0, 10, 0);
    // 350 and 10 average to 180, not to 0: the angles are not unwrapped.
    const Vector3 mean = ExtensionMethods::SumEulers(a, {b}).eulerAngles();
    EXPECT_NEAR(mean.y, 180.0f, 1e-3f);
    // With no further rotations the first one is averaged alone and keeps its 40 degrees.
    const Vector3 same = ExtensionMethods::SumEulers(Quaternion::Euler(0, 40, 0), {}).eulerAngles();
    EXPECT_NEAR(same.y, 40.0f, 1e-3f);
}

TEST(ExtensionMethods, ToLayerGivesTheHighestSetBit) {
    struct Case {
        int mask, layer;
    };
    // Bits 3 and 5 give 5, the higher one. An empty mask gives -1, and so does a mask with the
    // sign bit set, even when lower bits are set as in -1.
    for (auto [mask, layer] : {Case{1 << 8, 8}, Case{0, -1}, Case{1, 0}, Case{(1 << 3) | (1 << 5), 5},
                               Case{1 << 30, 30}, Case{std::numeric_limits<int>::min(), -1}, Case{-1, -1}}) {
        SCOPED_TRACE(mask);
        EXPECT_EQ(ExtensionMethods::ToLayer(LayerMask(mask)), layer);
    }
}

TEST(ExtensionMethods, ConstantCurveHasEqualValuesAtEveryKey) {
    EXPECT_TRUE(ExtensionMethods::IsConstantCurve(AnimationCurve()));
    EXPECT_TRUE(ExtensionMethods::IsConstantCurve(AnimationCurve({Keyframe(0, 3)})));
    // Only key values count: the tangents of 5 would bend the curve between the keys, yet it still
    // passes as constant.
    EXPECT_TRUE(ExtensionMethods::IsConstantCurve(AnimationCurve({Keyframe(0, 3), Keyframe(1, 3, 5, 5)})));
    EXPECT_FALSE(ExtensionMethods::IsConstantCurve(AnimationCurve({Keyframe(0, 3), Keyframe(1, 3), Keyframe(2, 4)})));
}

TEST(ExtensionMethods, CategoryLocalisationIds) {
    EXPECT_EQ(ExtensionMethods::GetCategoryLocalisationID(MortalEntityCategory::Infantry), "UnitInfo/UnitType/Infantry");
    EXPECT_EQ(ExtensionMethods::GetCategoryLocalisationID(MortalEntityCategory::Special), "UnitInfo/UnitType/Special");
    // 4 has no text and gives an empty string, unlike the analytics names below, which throw.
    EXPECT_EQ(ExtensionMethods::GetCategoryLocalisationID(static_cast<MortalEntityCategory>(4)), "");
}

TEST(ExtensionMethods, AnalyticsNamesAndTheirFailures) {
    // Analytics names do not simply follow the member names: Cards gains a prefix and PvpTickets
    // loses its plural.
    EXPECT_EQ(ExtensionMethods::GetAnalyticsName(WalletType::Cards), "total_cards");
    EXPECT_EQ(ExtensionMethods::GetAnalyticsName(WalletType::PvpTickets), "pvp_ticket");
    EXPECT_EQ(ExtensionMethods::GetAnalyticsName(CurrencyFlowPlace::LevelLoseReward), "level_lose_reward");
    EXPECT_EQ(ExtensionMethods::GetAnalyticsName(CurrencyFlowReason::Silent), "silent");
    EXPECT_EQ(ExtensionMethods::AnalyticsCombinePlaceReason(CurrencyFlowPlace::Invasion, CurrencyFlowReason::Other),
              "invasion_other");

    // The message uses the member's name when it has one and the number otherwise, as with 42.
    EXPECT_EQ(AnalyticsError(WalletType::Coins), "Can't get Coins analytics name");
    EXPECT_EQ(AnalyticsError(WalletType::Skipit), "Can't get Skipit analytics name");
    EXPECT_EQ(AnalyticsError(static_cast<WalletType>(42)), "Can't get 42 analytics name");
    EXPECT_THROW(ExtensionMethods::GetAnalyticsName(static_cast<CurrencyFlowPlace>(11)), std::runtime_error);
    EXPECT_THROW(ExtensionMethods::GetAnalyticsName(static_cast<CurrencyFlowReason>(-1)), std::runtime_error);
}

TEST(ExtensionMethods, ComparersSortFloatsBothWays) {
    std::vector<float> values{2, 5, 1, 3};
    const auto large = ExtensionMethods::SortToLarge::Comparer();
    // A negative Compare result means a goes first, so this comparer puts the larger value in
    // front.
    std::sort(values.begin(), values.end(), [&](float a, float b) { return large.Compare(a, b) < 0; });
    EXPECT_EQ(values, (std::vector<float>{5, 3, 2, 1}));
    const auto small = ExtensionMethods::SortToSmall::Comparer();
    std::sort(values.begin(), values.end(), [&](float a, float b) { return small.Compare(a, b) < 0; });
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 5}));
    // Equal values must give 0; std::sort needs the predicate to be false for them.
    EXPECT_EQ(small.Compare(1, 1), 0);
}

TEST(ExtensionMethods, FormatIsTheCompositeFormat) {
    EXPECT_EQ(ExtensionMethods::Format("{0}/{1} Left", 3, 5), "3/5 Left");
    // An enum argument is written as its member name, not as its number.
    EXPECT_EQ(ExtensionMethods::Format("{0}", Vantu::RewardType::CardsPack), "CardsPack");
}
