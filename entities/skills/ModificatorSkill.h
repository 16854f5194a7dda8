#pragma once
#include "entities/skills/PassiveEntitySkill.h"

#include <engine/core/Ref.h>

namespace Vantu::Entities {

class AttackModificator;

/// Lends an attack modificator of the host (a stun, a burn, a splash) to its
/// attacks only while the skill is available.
class ModificatorSkill : public PassiveEntitySkill {
public:
    /// The modificator works exactly while the skill is available.
    void UpdateSkill() override;
    /// The skill's class name followed by the modificator's.
    std::string GetSkillType() const override;

    VANTU_DECLARE_FIELDS()

private:
    Ref<AttackModificator> _modificator;
};

}  // namespace Vantu::Entities
