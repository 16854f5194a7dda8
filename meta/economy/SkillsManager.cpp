/*
 * Builds one sorted list of skill data for each unit type, taken from the first entity of that
 * type to be created, and compares it with the index in the unit's save record to tell which
 * unlock is new. The creation event fills a shared map; a query for a type not in the map creates
 * an entity so that the same handler runs. Init must therefore have subscribed before such a
 * query. Lists are handed out as copies, while the shown index is written to the save record.
 */
#include "meta/economy/SkillsManager.h"

#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/Storages.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/skills/ComingSoonSkill.h"
#include "entities/skills/EntitySkill.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/text/Format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vantu::Managers {

namespace {

using Entities::SkillData;

// Skills still to come sort after every real skill, whatever tier they name.
constexpr int COMING_SOON_ORDER_OFFSET = 999;

StaticSlot<std::map<MortalEntityType, SkillsManager::EntitySkillsData>> g_entitySkills("SkillsManager.entitySkills");

void OnMortalEntityCreated(Entities::MortalEntity* entity) {
    if (entity == nullptr) return;
    const MortalEntityType type = entity->GetMortalEntityType();
    // The first entity of a type settles its list; later ones stop here, before any collecting or
    // sorting.
    if (g_entitySkills->contains(type)) return;

    std::vector<std::pair<int, SkillData>> keyed;
    for (const Ref<Entities::EntitySkill>& entry : entity->GetAllSkills()) {
        Entities::EntitySkill* skill = entry.Get();
        if (skill == nullptr) continue;
        const bool comingSoon = dynamic_cast<Entities::ComingSoonSkill*>(skill) != nullptr;
        // A normal skill of tier 2 gets key 2, while a coming-soon skill of tier 1 gets 1 + 999 =
        // 1000 and sorts behind it.
        keyed.emplace_back(skill->GetSkillTier() + (comingSoon ? COMING_SOON_ORDER_OFFSET : 0), skill->GetSkillData());
    }
    // Skills with equal keys keep the order of GetAllSkills. The saved index is a position in this
    // list, so a changed order would make it point at another skill.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    SkillsManager::EntitySkillsData data;
    data.MortalEntityType = type;
    for (auto& [key, skillData] : keyed) data.Skills.push_back(std::move(skillData));
    g_entitySkills->emplace(type, std::move(data));
}

}  // namespace

int SkillsManager::EntitySkillsData::GetLastUnlockSkillIndex() const {
    // Searching from the end lets locked skills lie in between: with skills 0 and 2 usable the
    // result is 2.
    for (int i = static_cast<int>(Skills.size()) - 1; i >= 0; --i) {
        if (Skills[static_cast<std::size_t>(i)].CanUseSkill()) return i;
    }
    return -1;
}

int SkillsManager::EntitySkillsData::GetLastUnlockSkillSavedIndex() const {
    return InventoryManager::GetEntitySave(MortalEntityType).LastUnlockedSkillIndex;
}

bool SkillsManager::EntitySkillsData::HasNewSkill() const {
    return GetLastUnlockSkillSavedIndex() < GetLastUnlockSkillIndex();
}

void SkillsManager::EntitySkillsData::LastSkillShowed() const {
    const int index = GetLastUnlockSkillIndex();
    InventoryManager::GetEntitySave(MortalEntityType).LastUnlockedSkillIndex = index;
    Storages::Save<InventoryStorage>();
}

void SkillsManager::Init() {
    SubscribeOnce(GameEvents::OnMortalEntityCreated,
                  Handler<Entities::MortalEntity*>(STATIC_HANDLER(OnMortalEntityCreated)));
}

bool SkillsManager::HasData(MortalEntityType type) { return g_entitySkills->contains(type); }

SkillsManager::EntitySkillsData SkillsManager::GetEntitySkillsData(MortalEntityType type) {
    if (!HasData(type)) {
        // Its creation announces it, which collects the type's skills.
        if (Entities::MortalEntity* entity = CharacterManager::CreateMortalEntity(ArmyType::Player, type))
            entity->ReturnToPool();
    }
    // Looked up again because the creation above may have filled the map through the event.
    auto found = g_entitySkills->find(type);
    if (found == g_entitySkills->end())
        throw std::logic_error(::Format("Didn't create EntitySkillsData for {0}", std::string(ToString(type))));
    return found->second;
}

bool SkillsManager::HasNewSkill(MortalEntityType type) { return GetEntitySkillsData(type).HasNewSkill(); }

bool SkillsManager::IsSkillNew(const SkillData& skillData) {
    const EntitySkillsData data = GetEntitySkillsData(skillData.GetMortalEntityType());
    const int lastUnlocked = data.GetLastUnlockSkillIndex();
    if (data.GetLastUnlockSkillSavedIndex() >= lastUnlocked) return false;
    auto found = std::find(data.Skills.begin(), data.Skills.end(), skillData);
    // Only the highest unlocked position counts: with skills 0 to 2 unlocked and 0 saved, skill 2
    // is new and skill 1 is not.
    return found != data.Skills.end() && static_cast<int>(found - data.Skills.begin()) == lastUnlocked;
}

}  // namespace Vantu::Managers
