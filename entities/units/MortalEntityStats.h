#pragma once
#include "core/types/EntityTypes.h"
#include "entities/units/DamageModifier.h"
#include "entities/units/MortalEntityAttackInfo.h"
#include "core/types/MortalEntityRarity.h"
#include "entities/units/SharedText.h"
#include "entities/units/SkillsData.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <vector>

namespace Vantu::Entities {
class MortalEntity;
}

namespace Vantu {

/// The numbers of one unit, building, tower or spell: a plain value copied
/// freely. A settings asset holds one; the stats registry hands out copies
/// with the level filled in, and each live entity keeps the copy it was made
/// with beside the one the battle reads (MortalEntityData; entities made
/// from equal records share one copy of the former).
///
/// Sprites and the preview clip are asset names. The owner and the four
/// trailing runtime fields are not part of the asset, so they are neither
/// read nor written with it.
struct MortalEntityStats {
    // Main stats
    float MaxHitPoints = 0.0f;
    /// Damage of one attack; the heal amount for healers.
    float AttackPower = 0.0f;
    float AttackRadius = 0.0f;
    MortalEntityAttackInfo AttackInfo;
    /// Radius in which targets are searched.
    float AggroRadius = 0.0f;
    float MoveSpeed = 0.0f;
    /// Energy spent to place the unit, and the base of what killing it pays.
    float EnergyCost = 0.0f;
    /// Base coin cost of a card upgrade.
    int CoinsCost = 0;
    /// The card's power figure, grown by the upgrade progression.
    int PowerRating = 0;
    /// When positive, it caps a locked card's start level.
    int UnlockLevel = 0;
    SkillsData SkillData;
    // Card texts and icons: shown only, no rule reads them. Shared texts,
    // since every live entity holds a copy of its record.
    SharedText ShowedType;
    SharedText Range;
    SharedText AbilityIcon;
    SharedText TargetsIcon;
    std::vector<MortalEntityType> PriorityTargets;
    std::vector<MortalEntityType> UnreachableTargets;
    /// May be empty: no kind then takes other than plain damage.
    std::vector<DamageModifier> DamageModifiers;
    /// Set when the record is installed in an entity.
    Ref<Entities::MortalEntity> Owner;

    // Meta stats
    int BaseShowedHP = 0;
    int ModificationPerUpgradeHP = 0;
    int BaseShowedDamage = 0;
    int ModificationPerUpgradeDamage = 0;
    /// Per-level factor on hit points and attack power: x at the first level,
    /// y from ProgressionLevelsLerp levels on, linear in between.
    Vector2 GeometricProgressionMultiplier{1.0f, 1.0f};
    /// The same for the power rating.
    Vector2 GeometricProgressionPowerMultiplier{1.0f, 1.0f};
    /// Levels over which the per-level factor moves from x to y; positive.
    float ProgressionLevelsLerp = 1.0f;

    // Inventory info
    SharedText PreviewClip;
    /// May hold "{0}" and "{1}" around the highlighted words.
    SharedText FullUnitDescriptionId;
    SharedText VideoPreviewTitleId;

    // Runtime: filled by the stats registry.
    int _currentLevel = 0;
    /// The level the upgrade progression is applied up to.
    int _currentUpgradeLevel = 0;
    /// The card level behind the rarity, the health bar's and the level badge's number.
    int _rareLevel = 0;
    /// Factor on hit points and attack power; 0 means none.
    float _multiplyFactor = 0.0f;

    /// The multiplier of the first damage modifier for `targetType`, else 1.
    float GetDamageModifier(MortalEntityType targetType) const;
    /// The energy a kill of this unit pays to the killer's side.
    float EnergyReward(ArmyType killedByArmy) const;
    /// The last tier whose upgrade threshold the rare level reaches, as a rarity.
    MortalEntityRarity GetCurrentRarity() const;
    void MultiplyAgroRadius(float factor) { AggroRadius *= factor; }

    int GetCurrentLevel() const { return _currentLevel; }
    int GetUpgradeLevel() const { return _currentUpgradeLevel; }
    int GetRareLevel() const { return _rareLevel; }
    float GetMultiplyFactor() const { return _multiplyFactor; }
    const std::vector<MortalEntityType>& GetPriorityTargets() const { return PriorityTargets; }
    const std::vector<MortalEntityType>& GetUnreachableTargets() const { return UnreachableTargets; }
    /// Sets the current and the rare level.
    void SetCurrentLevel(int level) {
        _currentLevel = level;
        _rareLevel = level;
    }
    void SetCurrentUpgradeLevel(int level) { _currentUpgradeLevel = level; }
    void SetRareLevel(int level) { _rareLevel = level; }
    void SetMultiplyFactor(float factor) { _multiplyFactor = factor; }

    /// The JSON object of the asset's fields, keyed by field name.
    std::string ToString() const;
    /// Field by field, the runtime fields and the owner included.
    bool operator==(const MortalEntityStats&) const = default;

    VANTU_RECORD(MaxHitPoints, AttackPower, AttackRadius, AttackInfo, AggroRadius, MoveSpeed, EnergyCost, CoinsCost,
                 PowerRating, UnlockLevel, SkillData, ShowedType, Range, AbilityIcon, TargetsIcon, PriorityTargets,
                 UnreachableTargets, DamageModifiers, BaseShowedHP, ModificationPerUpgradeHP, BaseShowedDamage,
                 ModificationPerUpgradeDamage, GeometricProgressionMultiplier, GeometricProgressionPowerMultiplier,
                 ProgressionLevelsLerp, PreviewClip, FullUnitDescriptionId, VideoPreviewTitleId)
};

}  // namespace Vantu
