#pragma once
#include "entities/units/MortalEntityStats.h"
#include "entities/units/MortalEntityStatsModifier.h"

#include <engine/core/Ref.h>

#include <memory>
#include <vector>

namespace Vantu {

/// The stats of one live entity: the basic stats it was created with, the
/// current stats the battle reads, the attached modifiers, hit points and
/// shield. The current stats are always recomputed from the basic stats in
/// one order (upgrade progression, multiply factor, then the modifiers as
/// attached), so removing a modifier undoes it exactly. Owned by its entity
/// and initialised again each time the entity comes out of its pool.
///
/// The basic stats never change after Init, and a battle makes many
/// entities from one record: entities given equal records share one
/// read-only copy (BasicStatsCache), so each keeps only the stats it reads.
class MortalEntityData {
public:
    MortalEntityData();

    // The flags and points ahead of the stats, beside the stats' own first
    // (most read) fields.
    bool IsAlive = false;
    bool StatsInited = false;
    float CurrentHitPoints = 0.0f;
    float CurrentShieldPoints = 0.0f;
    MortalEntityStats CurrentStats;

    /// Installs `stats` as the basic stats, drops the modifiers of an
    /// earlier life, applies the upgrade progression and the multiply
    /// factor, and fills the hit points.
    void Init(const MortalEntityStats& stats, Entities::MortalEntity* owner);

    /// A copy of the current stats.
    MortalEntityStats GetStats() const { return CurrentStats; }
    Entities::MortalEntity* Owner() const { return _owner.Get(); }
    const std::vector<std::shared_ptr<MortalEntityStatsModifier>>& LinkedModifiers() const { return _linkedModifiers; }

    float MaxHitPoints() const { return CurrentStats.MaxHitPoints; }
    float AttackPower() const { return CurrentStats.AttackPower; }
    /// The stats Init was given (with no owner: the owner is the current stats').
    const MortalEntityStats& BasicStats() const { return *_basicStats; }
    float MaxBaseHitPoints() const { return _basicStats->MaxHitPoints; }
    float BaseAttackPower() const { return _basicStats->AttackPower; }
    /// The basic attack power through the modifiers alone (no level, no factor).
    float BaseModifiedAttackPower() const;
    bool IsFullHitPoints() const { return CurrentHitPoints >= CurrentStats.MaxHitPoints; }
    /// Current hit points over the maximum, within 0..1. An entity whose
    /// maximum is 0 or less counts as full while its hit points reach the
    /// maximum and as empty otherwise, so the ratio is never NaN.
    float HitPointsRatio() const;
    /// `points` as a share of the maximum hit points; 0 when the maximum is
    /// 0 or less (what a hit is worth in skill energy, for instance).
    float ShareOfMaxHitPoints(float points) const;

    /// The shield takes positive damage first; what it cannot hold reaches
    /// the hit points. Negative damage heals, past the shield. Neither
    /// clamps: the entity clamps and decides death.
    void Hit(float damage);
    /// No cap.
    void AddShield(float points) { CurrentShieldPoints += points; }

    /// Attaches the modifier and recomputes; the same object twice is attached once.
    void AddStatsModifier(const std::shared_ptr<MortalEntityStatsModifier>& modifier);
    /// Detaches the modifier and recomputes; nothing when it is not attached.
    void RemoveStatsModifier(const std::shared_ptr<MortalEntityStatsModifier>& modifier);

private:
    /// Rebuilds the current stats from the basic ones, keeping the health ratio.
    void UpdateModifiers();
    bool IsLinked(const MortalEntityStatsModifier* modifier) const;

    Ref<Entities::MortalEntity> _owner;
    std::shared_ptr<const MortalEntityStats> _basicStats;
    std::vector<std::shared_ptr<MortalEntityStatsModifier>> _linkedModifiers;
};

}  // namespace Vantu
