/*
 * Finds a unit's unlock or upgrade entry by walking the meta config's lists from the front,
 * fetching the config anew on each call.
 */
#include "meta/economy/InventoryUnitData.h"

#include "core/config/Configs.h"

namespace Vantu::Managers::InventoryUnitData {

MetaConfig::UnitUnlockData GetUnitUnlockData(MortalEntityType unitType) {
    if (const MetaConfig* config = Configs::Get<MetaConfig>()) {
        for (const MetaConfig::UnitUnlockData& data : config->UnitUnlockDatas) {
            if (data.EntityType == unitType) return data;
        }
    }
    return {};
}

// The result points into the config's own list, unlike the copy GetUnitUnlockData returns, so
// don't keep it beyond the config's life.
const MetaConfig::UnitUpgradeData* GetUnitUpgradeData(MortalEntityType unitType) {
    const MetaConfig* config = Configs::Get<MetaConfig>();
    if (config == nullptr) return nullptr;
    for (const MetaConfig::UnitUpgradeData& data : config->UnitUpgradeDatas) {
        if (data.EntityType == unitType) return &data;
    }
    return nullptr;
}

}  // namespace Vantu::Managers::InventoryUnitData
