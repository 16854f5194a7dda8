/*
 * Keeps an attack modificator's availability in step with the skill's, refreshed at each
 * UpdateSkill, and adds the modificator's class to the identity text.
 */
#include "entities/skills/ModificatorSkill.h"

#include "entities/combat/AttackModificator.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ModificatorSkill, PassiveEntitySkill, _modificator)

void ModificatorSkill::UpdateSkill() {
    if (AttackModificator* modificator = _modificator.Get()) modificator->SetAvailable(IsSkillAvailable());
}

std::string ModificatorSkill::GetSkillType() const {
    std::string type = PassiveEntitySkill::GetSkillType();
    // The two names are joined without a separator; with no modificator the skill's name stands
    // alone.
    if (const AttackModificator* modificator = _modificator.Get()) type += FullClassName(typeid(*modificator));
    return type;
}

}  // namespace Vantu::Entities
