#pragma once
#include "core/types/EntityTypes.h"

#include <engine/serialization/FieldVisitor.h>

#include <string>

namespace Vantu::Entities {

class EntitySkill;

/// What the menus know of one skill of a unit: the tier from which it works,
/// its description key and icon (set on the template), and, once its skill
/// has met its host, the host's type and the skill's identity text.
struct SkillData {
    /// The upgrade tier from which the skill works.
    int SkillTier = 0;
    /// Localisation key of the skill's description.
    std::string SkillDescriptionId;
    /// The skill's icon (a sprite asset name).
    std::string SkillSprite;

    MortalEntityType GetMortalEntityType() const { return _cachedEntityType; }
    /// The identity text of the skill (its class name, with what its kind appends).
    const std::string& GetSkillType() const { return _skillType; }
    /// Whether the player's card of the host's type has reached the skill's
    /// tier; false before the skill has met its host.
    bool CanUseSkill() const;

    VANTU_RECORD(SkillTier, SkillDescriptionId, SkillSprite)

    /// By value: every field, the host's type and the skill's identity too.
    friend bool operator==(const SkillData&, const SkillData&) = default;

private:
    friend class EntitySkill;

    MortalEntityType _cachedEntityType = MortalEntityType::None;
    std::string _skillType;
};

}  // namespace Vantu::Entities
