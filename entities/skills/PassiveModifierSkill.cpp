/*
 * Adds one stat modifier, or a list of them, to the host's EntityData whenever the passive effect
 * is applied. Nothing here takes them off again; that is left to the host.
 */
#include "entities/skills/PassiveModifierSkill.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(PassiveModifierSkill, PassiveEntitySkill, _modifier)
VANTU_DEFINE_FIELDS(PassiveModifiersListSkill, PassiveEntitySkill, _modifiers)

void PassiveModifierSkill::ApplyPassiveEffect() {
    MortalEntity* host = GetMortalEntity();
    if (host != nullptr && _modifier != nullptr) host->EntityData.AddStatsModifier(_modifier);
}

std::string PassiveModifierSkill::GetSkillType() const {
    std::string type = PassiveEntitySkill::GetSkillType();
    // The stat's name keeps skills of this same class apart when they change different stats.
    if (_modifier != nullptr) type += ToString(_modifier->Name);
    return type;
}

void PassiveModifiersListSkill::ApplyPassiveEffect() {
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr) return;
    for (const std::shared_ptr<MortalEntityStatsModifier>& modifier : _modifiers) {
        // Empty entries are skipped without stopping the rest.
        if (modifier != nullptr) host->EntityData.AddStatsModifier(modifier);
    }
}

}  // namespace Vantu::Entities
