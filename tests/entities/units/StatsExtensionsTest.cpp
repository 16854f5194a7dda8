/*
 * Checks the pure functions that turn a stats record into another: level progression, the multiply
 * factor and the modifiers. They return changed records, so the tests chain them, first setting a
 * level or factor and then applying it, as setting alone does not scale anything. Modifiers are
 * applied in list order to the current stats, with a separate base record for the shares.
 * Whole-number results are rounded with halves going to the even neighbour, and several cases sit
 * right on a half to hold that rule.
 */
#include "entities/units/StatsExtensions.h"

#include <engine/core/LogCapture.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantu {
namespace {

using Modifier = MortalEntityStatsModifier;

// The modifier lists take shared pointers, so the same object may stand in one list twice, as some
// tests below do.
std::shared_ptr<Modifier> Make(ModifierParameterType name, ModifierApplyType type, float value) {
    return std::make_shared<Modifier>(name, type, value);
}

TEST(StatsExtensions, LevelZeroLeavesTheMultipliersOutButRoundsHalvesToEven) {
    struct Case {
        float value;
        float rounded;
    };
    for (auto [value, rounded] : {Case{100.5f, 100.0f}, Case{101.5f, 102.0f}, Case{2.5f, 2.0f}, Case{3.5f, 4.0f},
                                  Case{100.49f, 100.0f}, Case{100.51f, 101.0f}, Case{-2.5f, -2.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(std::to_string(value));
        MortalEntityStats stats;
        stats.MaxHitPoints = value;
        stats.AttackPower = value;
        // The multipliers are far from 1, so a level step taken by mistake at level 0 would triple
        // the values and be seen at once.
        stats.GeometricProgressionMultiplier = {3.0f, 3.0f};
        const MortalEntityStats result = StatsExtensions::ApplyUpgradeLevel(stats);
        EXPECT_EQ(result.MaxHitPoints, rounded);
        EXPECT_EQ(result.AttackPower, rounded);
    }
}

TEST(StatsExtensions, TheFirstLevelUsesXAndLaterLevelsMoveTowardsY) {
    struct Case {
        int level;
        float levelsLerp;
        float expectedHitPoints;  // from 1000 with x = 2, y = 3
    };
    const Case cases[] = {
        {1, 1.0f, 2000.0f},   // level 1 is x, whatever the span
        {1, 10.0f, 2000.0f},
        {3, 1.0f, 18000.0f},  // x, y, y
        {3, 2.0f, 15000.0f},  // x, halfway (2.5), y
        {-1, 1.0f, 1000.0f},  // no levels below 1
        {2, 0.0f, 6000.0f},   // a span of 0 is bad data: x then y, not NaN
    };
    // The step from x to y is spread over the span. At level 3 with a span of 2 the multipliers
    // are 2, 2.5 and 3, so 1000 becomes 15000; with a span of 1 they are 2, 3 and 3, which gives
    // 18000.
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " over " + std::to_string(c.levelsLerp));
        MortalEntityStats stats;
        stats.MaxHitPoints = 1000.0f;
        stats.AttackPower = 10.0f;
        stats.PowerRating = 100;
        stats.GeometricProgressionMultiplier = {2.0f, 3.0f};
        stats.GeometricProgressionPowerMultiplier = {1.5f, 1.0f};
        stats.ProgressionLevelsLerp = c.levelsLerp;
        // The inner call only records the level, and the outer one does the scaling. Without the
        // inner call the record would stay at level 0 and keep its 1000 hit points.
        stats = StatsExtensions::ApplyUpgradeLevel(StatsExtensions::SetUpgradeLevel(stats, c.level));
        EXPECT_EQ(stats.MaxHitPoints, c.expectedHitPoints);
        // Attack starts at 10, a hundredth of the hit points, and grows by the same multipliers,
        // so the ratio must hold in all the cases.
        EXPECT_EQ(stats.AttackPower, c.expectedHitPoints / 100.0f);
    }
}

TEST(StatsExtensions, ThePowerRatingFollowsItsOwnMultipliersAndIsRounded) {
    MortalEntityStats stats;
    stats.PowerRating = 101;
    // Set apart from the power multipliers on purpose: if the rating followed these, it would be
    // 202 instead of 152.
    stats.GeometricProgressionMultiplier = {2.0f, 2.0f};
    stats.GeometricProgressionPowerMultiplier = {1.5f, 1.5f};
    stats = StatsExtensions::ApplyUpgradeLevel(StatsExtensions::SetUpgradeLevel(stats, 1));
    EXPECT_EQ(stats.PowerRating, 152);  // 151.5 to the even neighbour
}

TEST(StatsExtensions, SetUpgradeLevelSetsAllThreeLevels) {
    const MortalEntityStats stats = StatsExtensions::SetUpgradeLevel(MortalEntityStats{}, 7);
    EXPECT_EQ(stats.GetUpgradeLevel(), 7);
    // One call moves all three levels together, so the rarity, which is read from the rare level,
    // changes with the upgrade level.
    EXPECT_EQ(stats.GetRareLevel(), 7);
    EXPECT_EQ(stats.GetCurrentLevel(), 7);
}

TEST(StatsExtensions, TheMultiplyFactorScalesHitPointsAndAttackUnlessItIsZero) {
    MortalEntityStats stats;
    stats.MaxHitPoints = 100.0f;
    stats.AttackPower = 10.0f;
    stats.MoveSpeed = 2.0f;
    // No factor has been set, and the zero it starts with means no scaling. Multiplying by it
    // would wipe out the hit points and the attack.
    MortalEntityStats none = StatsExtensions::ApplyMultiplyFactor(stats);
    EXPECT_EQ(none.MaxHitPoints, 100.0f);
    MortalEntityStats doubled = StatsExtensions::ApplyMultiplyFactor(StatsExtensions::SetMultiplyFactor(stats, 2.0f));
    EXPECT_EQ(doubled.MaxHitPoints, 200.0f);
    EXPECT_EQ(doubled.AttackPower, 20.0f);
    EXPECT_EQ(doubled.MoveSpeed, 2.0f);
}

TEST(StatsExtensions, EachApplyTypeCombinesValueBaseAndCurrent) {
    // Current speed 6 on a base of 4: the modifier sees both.
    struct Case {
        ModifierApplyType type;
        float expected;
    };
    const Case cases[] = {
        {ModifierApplyType::Multiply, 3.0f},           // 0.5 × 6
        {ModifierApplyType::BaseMultiply, 8.0f},       // 6 + 0.5 × 4
        {ModifierApplyType::BaseMultiplyMinus, 4.0f},  // 6 − 0.5 × 4
        {ModifierApplyType::Additive, 6.5f},           // 6 + 0.5
        {ModifierApplyType::Override, 0.5f},
        {static_cast<ModifierApplyType>(99), 6.0f},    // unknown: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MortalEntityStats base;
        base.MoveSpeed = 4.0f;
        MortalEntityStats current = base;
        // Current and base must differ here, or a share of the base could not be told from a share
        // of the current value.
        current.MoveSpeed = 6.0f;
        const MortalEntityStats result =
            StatsExtensions::ApplyModifiers(current, base, {Make(ModifierParameterType::Speed, c.type, 0.5f)});
        EXPECT_FLOAT_EQ(result.MoveSpeed, c.expected);
    }
}

TEST(StatsExtensions, EachParameterChangesItsOwnFields) {
    MortalEntityStats base;
    base.MoveSpeed = 1.0f;
    base.AttackPower = 2.0f;
    base.AttackRadius = 3.0f;
    base.AggroRadius = 4.0f;
    base.AttackInfo = {10, 5.0f};
    base.MaxHitPoints = 6.0f;
    base.EnergyCost = 7.0f;
    using P = ModifierParameterType;
    // With a value of 1 this type adds the whole base, so any field a parameter touches is doubled
    // and one it misses keeps its starting number.
    const auto add = ModifierApplyType::BaseMultiply;
    const MortalEntityStats r = StatsExtensions::ApplyModifiers(
        base, {Make(P::Speed, add, 1), Make(P::Damage, add, 1), Make(P::Range, add, 1), Make(P::AttackSpeed, add, 1),
               Make(P::HP, add, 1), Make(P::Energy, add, 1)});
    EXPECT_EQ(r.MoveSpeed, 2.0f);
    EXPECT_EQ(r.AttackPower, 4.0f);
    // Range moves both radii, so a unit that reaches further also notices further: 3 becomes 6 and
    // 4 becomes 8.
    EXPECT_EQ(r.AttackRadius, 6.0f);
    EXPECT_EQ(r.AggroRadius, 8.0f);
    // AttackSpeed scales the hit frame along with the attack time, which keeps the blow at the
    // same point of the swing.
    EXPECT_EQ(r.AttackInfo.AttackTime, 10.0f);
    EXPECT_EQ(r.AttackInfo.HitFrame, 20);
    EXPECT_EQ(r.MaxHitPoints, 12.0f);
    EXPECT_EQ(r.EnergyCost, 14.0f);
}

TEST(StatsExtensions, ModifiersAccumulateInOrderAgainstTheUnchangingBase) {
    MortalEntityStats base;
    base.MoveSpeed = 4.0f;
    auto half = Make(ModifierParameterType::Speed, ModifierApplyType::BaseMultiply, 0.5f);
    auto twice = Make(ModifierParameterType::Speed, ModifierApplyType::Multiply, 2.0f);
    // Two halves of the base speed add it twice; order decides the rest.
    EXPECT_EQ(StatsExtensions::ApplyModifiers(base, {half, half}).MoveSpeed, 8.0f);
    // Half first gives 4 + 2 = 6, then doubled 12. In the other order, 4 doubles to 8 and the half
    // still adds only 2, as it is taken from the base of 4, so the sum is 10.
    EXPECT_EQ(StatsExtensions::ApplyModifiers(base, {half, twice}).MoveSpeed, 12.0f);
    EXPECT_EQ(StatsExtensions::ApplyModifiers(base, {twice, half}).MoveSpeed, 10.0f);
}

TEST(StatsExtensions, EnergyCompoundsOnTheCurrentCost) {
    MortalEntityStats base;
    // The cost goes from 10 to 20 to 40. Shares of a fixed base, as used for speed, would stop at
    // 30.
    base.EnergyCost = 10.0f;
    auto more = Make(ModifierParameterType::Energy, ModifierApplyType::BaseMultiply, 1.0f);
    // Each doubles what the previous left, unlike the other stats.
    EXPECT_EQ(StatsExtensions::ApplyModifiers(base, {more, more}).EnergyCost, 40.0f);
}

TEST(StatsExtensions, AttackSpeedRoundsTheHitFrameHalvesToEven) {
    for (auto [frame, expected] : {std::pair{5, 2}, std::pair{7, 4}, std::pair{6, 3}}) {
        MortalEntityStats base;
        base.AttackInfo = {frame, 1.0f};
        const MortalEntityStats r = StatsExtensions::ApplyModifiers(
            base, {Make(ModifierParameterType::AttackSpeed, ModifierApplyType::Multiply, 0.5f)});
        // Halving 5 gives 2.5, which goes down to 2, and halving 7 gives 3.5, which goes up to 4;
        // 6 gives exactly 3 and shows the case without rounding.
        EXPECT_EQ(r.AttackInfo.HitFrame, expected) << frame;
        EXPECT_EQ(r.AttackInfo.AttackTime, 0.5f);
    }
}

TEST(StatsExtensions, AScaleModifierLogsAndChangesNothing) {
    // The capture is set up before the call, so that the error lands in it and can be counted.
    LogCapture log;
    MortalEntityStats base;
    base.MoveSpeed = 3.0f;
    base.MaxHitPoints = 50.0f;
    const MortalEntityStats r = StatsExtensions::ApplyModifiers(
        base, {Make(ModifierParameterType::Scale, ModifierApplyType::Override, 9.0f)});
    // Comparing the text forms covers the asset fields in one go, so a change to a field that the
    // test did not set would be noticed too.
    EXPECT_EQ(r.ToString(), base.ToString());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].message.find("Direct scale modification does't supported"), std::string::npos);
}

}  // namespace
}  // namespace Vantu
