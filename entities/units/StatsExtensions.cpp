/*
 * Computes an entity's stats in separate steps that the caller chains. SetUpgradeLevel and
 * SetMultiplyFactor only store their input in the record; ApplyUpgradeLevel and
 * ApplyMultiplyFactor read it later, so the setters come first. Modifiers run in list order, each
 * working on the result of the one before while the base values stay fixed.
 */
#include "entities/units/StatsExtensions.h"

#include "core/util/Debug.h"

#include <engine/math/Mathf.h>

#include <algorithm>

namespace Vantu {

namespace {

// How far along the way from the x to the y multiplier the level `i` step
// is. A non-positive span is bad data; the first step still uses x and every
// later one y, as the smallest positive span would, rather than dividing by 0.
float ProgressionStep(int i, float levelsLerp) {
    if (levelsLerp <= 0.0f) return i <= 1 ? 0.0f : 1.0f;
    // With a span of 4, steps 1 to 5 give 0, 0.25, 0.5, 0.75 and 1; the clamp holds later steps at
    // 1.
    return std::clamp(static_cast<float>(i - 1) / levelsLerp, 0.0f, 1.0f);
}

// With base 100, current 120 and value 0.5: Multiply gives 60, BaseMultiply 170, BaseMultiplyMinus
// 70, Additive 120.5 and Override 0.5.
float Combine(ModifierApplyType type, float value, float base, float current) {
    switch (type) {
        case ModifierApplyType::Multiply: return value * current;
        case ModifierApplyType::BaseMultiply: return current + value * base;
        case ModifierApplyType::BaseMultiplyMinus: return current - value * base;
        case ModifierApplyType::Additive: return current + value;
        case ModifierApplyType::Override: return value;
    }
    return current;
}

void Apply(const MortalEntityStatsModifier& modifier, const MortalEntityStats& base, MortalEntityStats& stats) {
    auto change = [&modifier](float baseValue, float& field) {
        field = Combine(modifier.Type, modifier.Value, baseValue, field);
    };
    switch (modifier.Name) {
        case ModifierParameterType::Speed: change(base.MoveSpeed, stats.MoveSpeed); break;
        case ModifierParameterType::Damage: change(base.AttackPower, stats.AttackPower); break;
        case ModifierParameterType::Scale:
            // A unit's scale belongs to its character's interactions, not to its stats.
            Debug::LogError("Direct scale modification does't supported");
            break;
        // Both radii take the same modifier, each against its own base.
        case ModifierParameterType::Range:
            change(base.AttackRadius, stats.AttackRadius);
            change(base.AggroRadius, stats.AggroRadius);
            break;
        // The hit frame changes along with the attack time, so under Multiply the hit keeps its
        // relative place in the attack: time 1.0 and frame 20 times 0.5 become 0.5 and 10. The
        // frame is an integer, so it is worked out as a float and rounded back.
        case ModifierParameterType::AttackSpeed: {
            change(base.AttackInfo.AttackTime, stats.AttackInfo.AttackTime);
            float hitFrame = static_cast<float>(stats.AttackInfo.HitFrame);
            change(static_cast<float>(base.AttackInfo.HitFrame), hitFrame);
            stats.AttackInfo.HitFrame = Mathf::RoundToInt(hitFrame);
            break;
        }
        case ModifierParameterType::HP: change(base.MaxHitPoints, stats.MaxHitPoints); break;
        // Energy compounds on the current cost, not on the base one.
        case ModifierParameterType::Energy: change(stats.EnergyCost, stats.EnergyCost); break;
    }
}

}  // namespace

MortalEntityStats StatsExtensions::SetUpgradeLevel(MortalEntityStats stats, int level) {
    stats._currentUpgradeLevel = level;
    stats._rareLevel = level;
    stats._currentLevel = level;
    return stats;
}

MortalEntityStats StatsExtensions::SetMultiplyFactor(MortalEntityStats stats, float factor) {
    stats._multiplyFactor = factor;
    return stats;
}

MortalEntityStats StatsExtensions::ApplyUpgradeLevel(MortalEntityStats stats) {
    float hitPoints = stats.MaxHitPoints;
    float attack = stats.AttackPower;
    float power = static_cast<float>(stats.PowerRating);
    const Vector2 powerRange = stats.GeometricProgressionPowerMultiplier;
    const Vector2 range = stats.GeometricProgressionMultiplier;
    // Growth compounds on unrounded values; only the end result is rounded. With multipliers 1.1
    // to 1.3, a span of 2 and level 3, the steps use 1.1, 1.2 and 1.3, so 100 hit points go to
    // 110, 132, 171.6 and finally 172. The level stays in the record, so applying this to its own
    // result would grow it again.
    for (int i = 1; i <= stats._currentUpgradeLevel; ++i) {
        const float t = ProgressionStep(i, stats.ProgressionLevelsLerp);
        power *= Mathf::Lerp(powerRange.x, powerRange.y, t);
        const float multiplier = Mathf::Lerp(range.x, range.y, t);
        hitPoints *= multiplier;
        attack *= multiplier;
    }
    stats.AttackPower = Mathf::Round(attack);
    stats.MaxHitPoints = Mathf::Round(hitPoints);
    stats.PowerRating = Mathf::RoundToInt(power);
    return stats;
}

MortalEntityStats StatsExtensions::ApplyMultiplyFactor(MortalEntityStats stats) {
    // The products are not rounded: 172 hit points at a factor of 1.1 become 189.2.
    if (stats._multiplyFactor != 0.0f) {
        stats.MaxHitPoints *= stats._multiplyFactor;
        stats.AttackPower *= stats._multiplyFactor;
    }
    return stats;
}

// Starting from 100 with base 100, two BaseMultiply modifiers of 0.5 give 200, since both add half
// the base, while two Multiply modifiers of 1.5 compound to 225. Null entries are skipped.
MortalEntityStats StatsExtensions::ApplyModifiers(MortalEntityStats stats, const MortalEntityStats& baseStats,
                                                  const Modifiers& modifiers) {
    for (const auto& modifier : modifiers) {
        if (modifier != nullptr) Apply(*modifier, baseStats, stats);
    }
    return stats;
}

MortalEntityStats StatsExtensions::ApplyModifiers(const MortalEntityStats& stats, const Modifiers& modifiers) {
    // The first argument is copied and the second is a reference to the caller's record, so the
    // base does not move while the copy changes.
    return ApplyModifiers(stats, stats, modifiers);
}

}  // namespace Vantu
