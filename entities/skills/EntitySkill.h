#pragma once
#include "entities/framework/MortalEntityPart.h"
#include "entities/skills/SkillData.h"

#include <engine/serialization/FieldMacros.h>

#include <string>
#include <typeinfo>

namespace Vantu::Entities {

/// A skill component on a unit's template (its object or a child): it comes
/// alive when the unit's upgrade tier reaches the skill's tier. The host
/// gathers its skills when it is created, brings them up to date at every
/// enable and fires, applies or lets them react as their kinds say; the same
/// components describe the skills in the menus.
class EntitySkill : public MortalEntityPart {
public:
    using SkillData = Entities::SkillData;

    /// Keeps the host, notes its type and the skill's identity text, and
    /// attaches the skill's handlers to the host (Subscribe). Again with
    /// another host, the handlers move to it.
    void Init(MortalEntity* mortalEntity) override;

    virtual int GetSkillTier() const { return _skillData.SkillTier; }
    virtual std::string GetSkillDescriptionId() const { return _skillData.SkillDescriptionId; }
    /// The skill's full class name with its namespaces, dot-separated
    /// ("Vantu.Entities.KnightWhirlwindSkill").
    virtual std::string GetSkillType() const;
    /// Registered with a side and the host's upgrade tier reaches the skill's.
    virtual bool IsSkillAvailable();
    /// The host is set and registered with a side.
    virtual bool CanUseSkill(MortalEntity* target);
    /// Brings the skill up to date with its host, at every enable of the host.
    virtual void UpdateSkill() {}

    const std::string& GetSkillSprite() const { return _skillData.SkillSprite; }
    SkillData GetSkillData() const { return _skillData; }

    VANTU_DECLARE_FIELDS()

protected:
    /// "Vantu.Entities.Name" for a class Vantu::Entities::Name.
    static std::string FullClassName(const std::type_info& type);
    /// The host, when it is set and registered with a side.
    MortalEntity* HostWithSide() const;

    SkillData _skillData;
};

}  // namespace Vantu::Entities
