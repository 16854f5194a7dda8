/*
 * Ties a skill to its host and answers whether it may work. Init stores the host, fills the cached
 * part of _skillData and attaches the handlers; the availability checks then compare upgrade
 * tiers, by host in EntitySkill and by type for the player's side in SkillData.
 */
#include "entities/skills/EntitySkill.h"

#include "core/managers/TiersManager.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/TypeNames.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(EntitySkill, MortalEntityPart, _skillData)

bool SkillData::CanUseSkill() const {
    if (_cachedEntityType == MortalEntityType::None) return false;
    return Managers::TiersManager::GetUnitUpgradeTier(_cachedEntityType, ArmyType::Player) >= SkillTier;
}

void EntitySkill::Init(MortalEntity* mortalEntity) {
    // Handlers follow the host: none stays behind on an earlier one.
    if (GetMortalEntity() != nullptr) Unsubscribe();
    // Unsubscribe has to come before this line, because skills detach their handlers through
    // GetMortalEntity, which must still give the earlier host.
    MortalEntityPart::Init(mortalEntity);
    _skillData._cachedEntityType = mortalEntity != nullptr ? mortalEntity->GetMortalEntityType() : MortalEntityType::None;
    _skillData._skillType = GetSkillType();
    if (mortalEntity != nullptr) Subscribe();
}

std::string EntitySkill::GetSkillType() const { return FullClassName(typeid(*this)); }

bool EntitySkill::IsSkillAvailable() {
    MortalEntity* host = HostWithSide();
    return host != nullptr && Managers::TiersManager::GetUnitUpgradeTier(host) >= GetSkillTier();
}

bool EntitySkill::CanUseSkill(MortalEntity* /*target*/) { return HostWithSide() != nullptr; }

std::string EntitySkill::FullClassName(const std::type_info& type) {
    std::string name = DemangledTypeName(type);
    // The search resumes just past the new dot: "A::B::C" becomes "A.B::C", then "A.B.C".
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
        name.replace(at, 2, ".");
    }
    return name;
}

MortalEntity* EntitySkill::HostWithSide() const {
    MortalEntity* host = GetMortalEntity();
    return host != nullptr && host->GetArmyController() != nullptr ? host : nullptr;
}

}  // namespace Vantu::Entities
