#include "entities/skills/EntitySkill.h"

#include "core/managers/TiersManager.h"
#include "core/services/tweens/TweenExtensions.h"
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
    const std::string name = DemangledTypeName(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

void EntitySkill::AfterDelayOn(ITweenable* on, float seconds, std::function<void()> action) {
    if (on == nullptr) return;
    TweenPtr delay = TweenExtensions::TweenDelay(on, seconds);
    if (delay == nullptr) return;
    Ref<EntitySkill> self(this);
    delay->OnComplete([self, action = std::move(action)] {
        if (self.Get() != nullptr) action();
    });
}


}  // namespace Vantu::Entities
