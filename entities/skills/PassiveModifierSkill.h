#pragma once
#include "entities/skills/PassiveEntitySkill.h"
#include "entities/units/MortalEntityStatsModifier.h"

#include <memory>
#include <vector>

namespace Vantu::Entities {

/// A stat change the host carries for its whole use (more health, a faster
/// swing): added at every enable, cleared with the host's stats.
class PassiveModifierSkill : public PassiveEntitySkill {
public:
    void ApplyPassiveEffect() override;
    /// The skill's class name followed by the changed stat's name.
    std::string GetSkillType() const override;

    VANTU_DECLARE_FIELDS()

private:
    // One object per copy: the host attaches and removes modifiers by identity.
    std::shared_ptr<MortalEntityStatsModifier> _modifier = std::make_shared<MortalEntityStatsModifier>();
};

/// Several stat changes the host carries for its whole use, added in order.
class PassiveModifiersListSkill : public PassiveEntitySkill {
public:
    void ApplyPassiveEffect() override;

    VANTU_DECLARE_FIELDS()

private:
    std::vector<std::shared_ptr<MortalEntityStatsModifier>> _modifiers;
};

}  // namespace Vantu::Entities
