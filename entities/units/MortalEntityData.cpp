/*
 * Keeps an entity's current stats derived from a shared basic record. Init sets up a fresh life,
 * and attaching or detaching a modifier leads to UpdateModifiers, which rebuilds the current stats
 * and rescales the hit points. Hit changes only shield and hit points, so damage never triggers a
 * rebuild.
 */
#include "entities/units/MortalEntityData.h"

#include "entities/mortal/MortalEntity.h"
#include "entities/units/BasicStatsCache.h"
#include "entities/units/StatsExtensions.h"

#include <algorithm>

namespace Vantu {

// Starts from the shared empty record, so the accessors that dereference the basic stats work
// before Init.
MortalEntityData::MortalEntityData() : _basicStats(BasicStatsCache::Empty()) {}

void MortalEntityData::Init(const MortalEntityStats& stats, Entities::MortalEntity* owner) {
    _owner = owner;
    _linkedModifiers.clear();
    _basicStats = BasicStatsCache::Share(stats);
    CurrentStats = StatsExtensions::ApplyMultiplyFactor(StatsExtensions::ApplyUpgradeLevel(stats));
    CurrentStats.Owner = owner;
    CurrentHitPoints = CurrentStats.MaxHitPoints;
    CurrentShieldPoints = 0.0f;
    IsAlive = true;
    StatsInited = true;
}

float MortalEntityData::BaseModifiedAttackPower() const {
    // Goes back to the basic record instead of CurrentStats, which already holds the level and the
    // factor.
    return StatsExtensions::ApplyModifiers(*_basicStats, _linkedModifiers).AttackPower;
}

float MortalEntityData::HitPointsRatio() const {
    const float max = CurrentStats.MaxHitPoints;
    if (max <= 0.0f) return CurrentHitPoints >= max ? 1.0f : 0.0f;
    return std::clamp(CurrentHitPoints / max, 0.0f, 1.0f);
}

float MortalEntityData::ShareOfMaxHitPoints(float points) const {
    const float max = CurrentStats.MaxHitPoints;
    return max > 0.0f ? points / max : 0.0f;
}

void MortalEntityData::Hit(float damage) {
    float passed = damage;
    if (damage > 0.0f && CurrentShieldPoints > 0.0f) {
        CurrentShieldPoints -= damage;
        if (CurrentShieldPoints <= 0.0f) {
            // A negative shield is the damage it could not hold: a hit of 50 on a shield of 30
            // leaves -20, so 20 passes on and the shield returns to 0.
            passed = -CurrentShieldPoints;
            CurrentShieldPoints = 0.0f;
        } else {
            passed = 0.0f;
        }
    }
    CurrentHitPoints -= passed;
}

void MortalEntityData::AddStatsModifier(const std::shared_ptr<MortalEntityStatsModifier>& modifier) {
    if (modifier == nullptr || IsLinked(modifier.get())) return;
    _linkedModifiers.push_back(modifier);
    UpdateModifiers();
}

void MortalEntityData::RemoveStatsModifier(const std::shared_ptr<MortalEntityStatsModifier>& modifier) {
    auto it = std::find(_linkedModifiers.begin(), _linkedModifiers.end(), modifier);
    if (modifier == nullptr || it == _linkedModifiers.end()) return;
    _linkedModifiers.erase(it);
    UpdateModifiers();
}

bool MortalEntityData::IsLinked(const MortalEntityStatsModifier* modifier) const {
    return std::any_of(_linkedModifiers.begin(), _linkedModifiers.end(),
                       [modifier](const auto& linked) { return linked.get() == modifier; });
}

void MortalEntityData::UpdateModifiers() {
    // Must be read before CurrentStats is replaced, since it depends on the old maximum. At 50 of
    // 100 the ratio is 0.5, and a new maximum of 120 gives 60 hit points. The ratio is clamped, so
    // points above the old maximum are not carried over.
    const float ratio = HitPointsRatio();
    const MortalEntityStats levelled =
        StatsExtensions::ApplyMultiplyFactor(StatsExtensions::ApplyUpgradeLevel(*_basicStats));
    // The base of the modifiers is the level-free record: a BaseMultiply of
    // damage adds a share of the plain attack power, whatever the level.
    CurrentStats = StatsExtensions::ApplyModifiers(levelled, *_basicStats, _linkedModifiers);
    // The rebuilt record replaces the whole of CurrentStats, and the basic stats carry no owner,
    // so it is set again.
    CurrentStats.Owner = _owner;
    CurrentHitPoints = ratio * CurrentStats.MaxHitPoints;
    // The bars range over the new maximum.
    if (Entities::MortalEntity* owner = _owner.Get()) owner->UpdateBars();
}

}  // namespace Vantu
