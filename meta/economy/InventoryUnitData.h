#pragma once
// The inventory's lookups that hand out meta config records; the rest of
// the inventory is in core/managers/InventoryManager.h.

#include "core/types/EntityTypes.h"
#include "meta/config/MetaConfig.h"

namespace Vantu::Managers::InventoryUnitData {

/// The first unlock entry of the unit; an entry of zeros (by castles, base
/// 0, index 0) when it has none or there is no config.
MetaConfig::UnitUnlockData GetUnitUnlockData(MortalEntityType unitType);
/// The first upgrade entry of the unit; null when it has none.
const MetaConfig::UnitUpgradeData* GetUnitUpgradeData(MortalEntityType unitType);

}  // namespace Vantu::Managers::InventoryUnitData
