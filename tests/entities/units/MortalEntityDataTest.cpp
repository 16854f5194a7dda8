/*
 * Checks how an entity's live stats are derived from a plain record and kept up to date. Init
 * applies the level and the factor, fills the hit points and clears shield and modifiers; adding
 * or removing a modifier then recomputes the current stats from the levelled ones and rescales
 * health by its old ratio. The plain record stays readable as the base, and equal records share
 * one copy through a cache, while current stats belong to a single entity. Most tests start from
 * the same level 2 record, so their expected numbers can be traced from it.
 */
#include "entities/units/MortalEntityData.h"

#include "entities/units/BasicStatsCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace Vantu {
namespace {

using P = ModifierParameterType;
using A = ModifierApplyType;

// Each call makes a new object, even for equal values. The tests on attaching and removing depend
// on this, because modifiers are told apart by identity.
std::shared_ptr<MortalEntityStatsModifier> Make(P name, A type, float value) {
    return std::make_shared<MortalEntityStatsModifier>(name, type, value);
}

// Level 2 with x = 1.5, y = 2 over one level: hit points and attack × 3,
// then the factor of 2.
MortalEntityStats LevelledStats() {
    MortalEntityStats stats;
    stats.MaxHitPoints = 100.0f;
    stats.AttackPower = 10.0f;
    stats.MoveSpeed = 2.0f;
    stats.GeometricProgressionMultiplier = {1.5f, 2.0f};
    stats.ProgressionLevelsLerp = 1.0f;
    stats._currentUpgradeLevel = 2;
    stats._multiplyFactor = 2.0f;
    return stats;
}

TEST(MortalEntityData, InitAppliesLevelThenFactorAndFillsTheHitPoints) {
    MortalEntityData data;
    data.CurrentShieldPoints = 5.0f;
    data.Init(LevelledStats(), nullptr);
    // The two levels give 100 × 1.5 × 2 = 300 and the factor makes it 600. Attack goes from 10 to
    // 30 to 60 in the same way, while the base getters below still read the plain record.
    EXPECT_EQ(data.MaxHitPoints(), 600.0f);
    EXPECT_EQ(data.AttackPower(), 60.0f);
    EXPECT_EQ(data.MaxBaseHitPoints(), 100.0f);
    EXPECT_EQ(data.BaseAttackPower(), 10.0f);
    EXPECT_EQ(data.CurrentHitPoints, 600.0f);
    // The 5 shield points set before Init are gone: Init starts a new life and does not add to the
    // old state.
    EXPECT_EQ(data.CurrentShieldPoints, 0.0f);
    EXPECT_TRUE(data.IsAlive);
    EXPECT_TRUE(data.StatsInited);
    EXPECT_TRUE(data.IsFullHitPoints());
}

TEST(MortalEntityData, TheSameModifierObjectIsAttachedOnceAndEqualCopiesTwice) {
    MortalEntityData data;
    data.Init(LevelledStats(), nullptr);
    auto faster = Make(P::Speed, A::BaseMultiply, 0.5f);
    data.AddStatsModifier(faster);
    data.AddStatsModifier(faster);
    EXPECT_EQ(data.LinkedModifiers().size(), 1u);
    // One attachment gives 2 + 0.5 × 2 = 3. Had the second call attached the object again, the
    // speed would be 4, the value that the separate equal copy gives below.
    EXPECT_EQ(data.CurrentStats.MoveSpeed, 3.0f);

    auto equal = Make(P::Speed, A::BaseMultiply, 0.5f);
    data.AddStatsModifier(equal);
    EXPECT_EQ(data.CurrentStats.MoveSpeed, 4.0f);

    // Only the object given back goes; its equal twin stays.
    data.RemoveStatsModifier(faster);
    ASSERT_EQ(data.LinkedModifiers().size(), 1u);
    EXPECT_EQ(data.LinkedModifiers()[0], equal);
    EXPECT_EQ(data.CurrentStats.MoveSpeed, 3.0f);
}

TEST(MortalEntityData, RemovingAModifierThatIsNotAttachedDoesNotRecompute) {
    MortalEntityData data;
    data.Init(LevelledStats(), nullptr);
    data.CurrentStats.MoveSpeed = 42.0f;  // a recomputation would overwrite it
    data.RemoveStatsModifier(Make(P::Speed, A::Multiply, 2.0f));
    // A null modifier is accepted and, like an unknown one, leaves the current stats alone.
    data.RemoveStatsModifier(nullptr);
    EXPECT_EQ(data.CurrentStats.MoveSpeed, 42.0f);
}

TEST(MortalEntityData, RecomputationStartsFromTheLevelledStatsWithThePlainRecordAsBase) {
    MortalEntityData data;
    data.Init(LevelledStats(), nullptr);
    // A share of the level-free attack power (10), on top of the levelled 60.
    data.AddStatsModifier(Make(P::Damage, A::BaseMultiply, 1.0f));
    EXPECT_EQ(data.AttackPower(), 70.0f);
    // This getter applies the modifiers to the plain record instead of the levelled stats: 10 + 1
    // × 10 = 20, against 60 + 10 = 70 above.
    EXPECT_EQ(data.BaseModifiedAttackPower(), 20.0f);
    EXPECT_EQ(data.BaseAttackPower(), 10.0f);
}

TEST(MortalEntityData, AnHitPointsModifierKeepsTheHealthRatio) {
    MortalEntityData data;
    data.Init(LevelledStats(), nullptr);
    // Leaves 300 of 600, a ratio of a half. Doubling the maximum to 1200 therefore puts health at
    // 600, and taking the modifier away brings it back to 300, so a passing buff neither heals nor
    // hurts in the end.
    data.Hit(300.0f);
    auto doubled = Make(P::HP, A::Multiply, 2.0f);
    data.AddStatsModifier(doubled);
    EXPECT_EQ(data.MaxHitPoints(), 1200.0f);
    EXPECT_EQ(data.CurrentHitPoints, 600.0f);
    data.RemoveStatsModifier(doubled);
    EXPECT_EQ(data.CurrentHitPoints, 300.0f);
}

TEST(MortalEntityData, TheHealthRatioIsClampedWhenHitPointsLeftTheRange) {
    MortalEntityData data;
    data.Init(LevelledStats(), nullptr);
    data.CurrentHitPoints = 900.0f;  // overhealed
    // The modifier touches speed only, yet health is still derived again from its ratio. 900 of
    // 600 is 1.5, clamped to 1, so the extra 300 are lost; the -50 below clamps to 0 in the same
    // way.
    data.AddStatsModifier(Make(P::Speed, A::Additive, 1.0f));
    EXPECT_EQ(data.CurrentHitPoints, 600.0f);
    data.CurrentHitPoints = -50.0f;
    data.AddStatsModifier(Make(P::Speed, A::Additive, 1.0f));
    EXPECT_EQ(data.CurrentHitPoints, 0.0f);
}

TEST(MortalEntityData, AZeroMaximumNeverTurnsHealthIntoNaN) {
    // Towers, buildings and spells are built from records whose other
    // numbers are zero; a modifier or a hit on one must stay a number.
    MortalEntityData data;
    data.Init(MortalEntityStats{}, nullptr);
    // With a maximum of 0 there is nothing to divide by, so the ratio is settled by the current
    // value: untouched health counts as full.
    EXPECT_EQ(data.HitPointsRatio(), 1.0f);
    EXPECT_EQ(data.ShareOfMaxHitPoints(25.0f), 0.0f);

    data.AddStatsModifier(Make(P::HP, A::Additive, 100.0f));
    EXPECT_FALSE(std::isnan(data.CurrentHitPoints));
    EXPECT_EQ(data.CurrentHitPoints, 100.0f);  // it was full, it stays full

    MortalEntityData hit;
    hit.Init(MortalEntityStats{}, nullptr);
    hit.Hit(10.0f);
    // The hit took health below zero, so this entity counts as empty and not as full. Raising its
    // maximum to 100 afterwards must not bring it back to life.
    EXPECT_EQ(hit.HitPointsRatio(), 0.0f);
    hit.AddStatsModifier(Make(P::HP, A::Additive, 100.0f));
    EXPECT_EQ(hit.CurrentHitPoints, 0.0f);
}

TEST(MortalEntityData, TheShieldTakesPositiveDamageFirst) {
    struct Case {
        float shield;
        float damage;
        float shieldAfter;
        float hitPointsAfter;
    };
    const Case cases[] = {
        {20.0f, 30.0f, 0.0f, 90.0f},    // overflow goes on
        {20.0f, 10.0f, 10.0f, 100.0f},  // absorbed
        {20.0f, 20.0f, 0.0f, 100.0f},   // exactly spent
        {0.0f, 30.0f, 0.0f, 70.0f},
        {20.0f, -15.0f, 20.0f, 115.0f},  // heals past the shield, unclamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shield) + " / " + std::to_string(c.damage));
        MortalEntityStats stats;
        stats.MaxHitPoints = 100.0f;
        MortalEntityData data;
        data.Init(stats, nullptr);
        data.AddShield(c.shield);
        // Damage is signed. With a shield of 20, a hit of 30 spends the shield and passes 10 on,
        // leaving 90 hit points; a hit of -15 goes round the shield and leaves 115, above the
        // maximum of 100.
        data.Hit(c.damage);
        EXPECT_EQ(data.CurrentShieldPoints, c.shieldAfter);
        EXPECT_EQ(data.CurrentHitPoints, c.hitPointsAfter);
    }
}

TEST(MortalEntityData, InitDropsTheModifiersOfTheLastLife) {
    MortalEntityData data;
    data.Init(LevelledStats(), nullptr);
    data.AddStatsModifier(Make(P::Speed, A::Override, 9.0f));
    data.AddShield(50.0f);
    // The same object is initialised a second time, as for an entity that is used again. If the
    // override were kept, the speed would read 9 instead of the record's 2.
    data.Init(LevelledStats(), nullptr);
    EXPECT_TRUE(data.LinkedModifiers().empty());
    EXPECT_EQ(data.CurrentStats.MoveSpeed, 2.0f);
    EXPECT_EQ(data.CurrentShieldPoints, 0.0f);
}


TEST(MortalEntityData, EqualRecordsShareOneBasicCopyAndEachEntityKeepsItsOwnCurrentStats) {
    MortalEntityData first, second, other;
    first.Init(LevelledStats(), nullptr);
    second.Init(LevelledStats(), nullptr);
    MortalEntityStats stronger = LevelledStats();
    stronger.AttackPower = 11.0f;
    other.Init(stronger, nullptr);
    // Addresses are compared, not values: equal records must lead to the very same copy, and one
    // differing field is enough for another.
    EXPECT_EQ(&first.BasicStats(), &second.BasicStats());
    EXPECT_NE(&first.BasicStats(), &other.BasicStats());
    EXPECT_EQ(other.BaseAttackPower(), 11.0f);

    first.AddStatsModifier(Make(P::Speed, A::Override, 9.0f));
    EXPECT_EQ(first.CurrentStats.MoveSpeed, 9.0f);
    EXPECT_EQ(second.CurrentStats.MoveSpeed, 2.0f) << "a modifier changes its own entity only";
    EXPECT_EQ(second.BasicStats().MoveSpeed, 2.0f);

    // Once the cache has let the record go, its entities still hold it.
    for (int i = 0; i <= BasicStatsCache::REMEMBERED; ++i) {
        MortalEntityStats distinct = LevelledStats();
        // The changed rating makes each record distinct, so the loop puts one more record through
        // the cache than it remembers and pushes the first one out.
        distinct.PowerRating = 100 + i;
        MortalEntityData passing;
        passing.Init(distinct, nullptr);
    }
    EXPECT_EQ(first.MaxBaseHitPoints(), 100.0f);
    MortalEntityData later;
    // The same record is entered again after it was pushed out, and the result must be as good as
    // the first time.
    later.Init(LevelledStats(), nullptr);
    EXPECT_EQ(later.BasicStats().MaxHitPoints, 100.0f);
    EXPECT_EQ(later.MaxHitPoints(), 600.0f);
}

TEST(MortalEntityData, AnEntityNeverInitialisedReadsEmptyBasicStats) {
    const MortalEntityData data;
    // No record has been attached yet, so the base getters must fall back to zeros rather than
    // follow an empty pointer.
    EXPECT_EQ(data.MaxBaseHitPoints(), 0.0f);
    EXPECT_EQ(data.BaseAttackPower(), 0.0f);
}

}  // namespace
}  // namespace Vantu
