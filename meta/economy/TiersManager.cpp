/*
 * Turns upgrade levels into tiers by comparing them with the ascending thresholds of TiersConfig.
 * The player's overall tier is cached and recomputed from the highest unit level at start and
 * after each unit upgrade, while the tiers of single units are worked out on demand. The cached
 * tier is a zero-based index, whereas the upgrade tiers count the thresholds reached, so the two
 * differ by one. The last tier shown for a unit is kept in its save record and compared with the
 * present one.
 */
#include "core/managers/TiersManager.h"

#include "core/config/Configs.h"
#include "core/config/TiersConfig.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/Storages.h"
#include "entities/mortal/MortalEntity.h"
#include "meta/castle/CastlesManager.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Vantu::Managers {

namespace {

StaticSlot<int> g_currentTier("TiersManager.currentTier", 0);

// Points into the loaded config without copying it; null while there is no config, which callers
// must check.
const std::vector<int>* Thresholds() {
    const TiersConfig* config = Configs::Get<TiersConfig>();
    return config != nullptr ? &config->TiersByCardUpgrades : nullptr;
}

void OnGameInit() { TiersManager::UpdateTier(); }

void OnUnitUpgraded(MortalEntityType, CurrencyFlowReason) { TiersManager::UpdateTier(); }

}  // namespace

void TiersManager::Init() {
    SubscribeOnce(ServicesEvents::OnInit, Handler<>(STATIC_HANDLER(OnGameInit)));
    SubscribeOnce(GameEvents::OnUnitUpgraded,
                  Handler<MortalEntityType, CurrencyFlowReason>(STATIC_HANDLER(OnUnitUpgraded)));
}

int TiersManager::GetTiersCount() {
    const std::vector<int>* thresholds = Thresholds();
    return thresholds != nullptr ? static_cast<int>(thresholds->size()) : 0;
}

int TiersManager::GetCurrentTier() { return *g_currentTier; }

void TiersManager::UpdateTier() {
    int top = 0;
    // The best single unit decides; with no units the level stays 0.
    for (MortalEntityType unit : InventoryManager::AvailableUnits())
        top = std::max(top, InventoryManager::GetUnitCurrentUpgradeLevel(unit));
    const std::vector<int>* thresholds = Thresholds();
    if (thresholds == nullptr) return;
    // Below the first threshold the tier stays where it was.
    for (std::size_t i = 0; i < thresholds->size() && top >= (*thresholds)[i]; ++i)
        g_currentTier = static_cast<int>(i);
}

int TiersManager::GetTierByLevel(int level) {
    const std::vector<int>* thresholds = Thresholds();
    if (thresholds == nullptr) return 0;
    int tier = 0;
    // Stops at the first threshold above the level, so the list must ascend. With thresholds 1, 5
    // and 10, level 7 gives 2, while UpdateTier stores index 1 for the same level.
    for (int threshold : *thresholds) {
        if (threshold > level) break;
        ++tier;
    }
    return tier;
}

int TiersManager::GetUnitUpgradeTier(MortalEntityType type, ArmyType side) {
    switch (side) {
        case ArmyType::Player: return GetTierByLevel(InventoryManager::GetUnitCurrentUpgradeLevel(type));
        case ArmyType::Enemy: return GetTierByLevel(DifficultyManager::GetBotUnitCurrentUpgradeLevel(type));
        default: return GetTiersCount();
    }
}

int TiersManager::GetUnitUpgradeTier(const Entities::MortalEntity* entity) {
    if (entity == nullptr) return 0;
    return GetTierByLevel(entity->EntityData.CurrentStats.GetCurrentLevel());
}

// Converts the count to a zero-based index; a null entity or a level below the first threshold
// gives -1.
int TiersManager::GetUnitCurrentTier(const Entities::MortalEntity* entity) { return GetUnitUpgradeTier(entity) - 1; }

int TiersManager::GetTierRequiredLevel(int tier) {
    if (tier < 0) return 0;
    // Past the last tier no real level should suffice. Without a config the count is 0, so this
    // return also keeps the line below from using a null list.
    if (tier >= GetTiersCount()) return std::numeric_limits<int>::max();
    return (*Thresholds())[static_cast<std::size_t>(tier)];
}

int TiersManager::GetUnitLastSavedUpgradeTier(MortalEntityType type) {
    InventoryStorage::MortalEntitySave& save = InventoryManager::GetEntitySave(type);
    // Raises an unset record to tier 1 in memory; nothing is saved at this point.
    if (save.LastUnlockedTierIndex <= 0) save.LastUnlockedTierIndex = 1;
    return save.LastUnlockedTierIndex;
}

bool TiersManager::HasNewUnlockedTier(MortalEntityType type) {
    return GetUnitLastSavedUpgradeTier(type) != GetUnitUpgradeTier(type, ArmyType::Player);
}

void TiersManager::OnLastUnitTierUnlocked(MortalEntityType type) {
    const int tier = GetUnitUpgradeTier(type, ArmyType::Player);
    InventoryManager::GetEntitySave(type).LastUnlockedTierIndex = tier;
    Storages::Save<InventoryStorage>();
}

int TiersManager::GetUnitUpgradeDiscountByAd() {
    const TiersConfig* config = Configs::Get<TiersConfig>();
    // The check for an empty list matters below, where size() - 1 would wrap around to a huge
    // index.
    if (config == nullptr || config->UnitUpgradeCostDiscountByAd.empty()) return 0;
    const std::vector<int>& discounts = config->UnitUpgradeCostDiscountByAd;
    const int castle = std::max(0, CastlesManager::GetCurrentCastleIndex());
    // Castles beyond the list use its last entry: with three discounts, castle 5 reads index 2,
    // and a negative castle index reads index 0.
    return discounts[std::min(static_cast<std::size_t>(castle), discounts.size() - 1)];
}

}  // namespace Vantu::Managers
