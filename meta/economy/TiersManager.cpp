#include "core/managers/TiersManager.h"

#include "core/config/Configs.h"
#include "core/config/TiersConfig.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/InventoryManager.h"
#include "entities/mortal/MortalEntity.h"

#include <cstddef>
#include <limits>

namespace Vantu::Managers {

// STAND-IN: tiers and skills
int TiersManager::GetTierByLevel(int level) {
    const TiersConfig* config = Configs::Get<TiersConfig>();
    if (config == nullptr) return 0;
    int tier = 0;
    for (int threshold : config->TiersByCardUpgrades) {
        if (threshold > level) break;
        ++tier;
    }
    return tier;
}

int TiersManager::GetUnitUpgradeTier(MortalEntityType type, ArmyType side) {
    switch (side) {
        case ArmyType::Player: return GetTierByLevel(InventoryManager::GetUnitCurrentUpgradeLevel(type));
        case ArmyType::Enemy: return GetTierByLevel(DifficultyManager::GetBotUnitCurrentUpgradeLevel(type));
        default: {
            const TiersConfig* config = Configs::Get<TiersConfig>();
            return config == nullptr ? 0 : static_cast<int>(config->TiersByCardUpgrades.size());
        }
    }
}

int TiersManager::GetUnitUpgradeTier(const Entities::MortalEntity* entity) {
    if (entity == nullptr) return 0;
    return GetTierByLevel(entity->EntityData.CurrentStats.GetCurrentLevel());
}

int TiersManager::GetUnitCurrentTier(const Entities::MortalEntity* entity) { return GetUnitUpgradeTier(entity) - 1; }

int TiersManager::GetTierRequiredLevel(int tier) {
    if (tier < 0) return 0;
    const TiersConfig* config = Configs::Get<TiersConfig>();
    if (config == nullptr || tier >= static_cast<int>(config->TiersByCardUpgrades.size()))
        return std::numeric_limits<int>::max();
    return config->TiersByCardUpgrades[static_cast<std::size_t>(tier)];
}

int TiersManager::GetUnitLastSavedUpgradeTier(MortalEntityType type) {
    InventoryStorage::MortalEntitySave& save = InventoryManager::GetEntitySave(type);
    if (save.LastUnlockedTierIndex <= 0) save.LastUnlockedTierIndex = 1;
    return save.LastUnlockedTierIndex;
}

}  // namespace Vantu::Managers
