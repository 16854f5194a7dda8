/*
 * Ties each save class to the name from which Storages builds its file path. This has to run
 * before the first Get or Save of a class: an unregistered one is logged and starts from defaults
 * without its file being read, Get keeps that unnamed record cached, and Write drops it.
 */
#include "core/storage/StorageTypes.h"

#include "core/storage/AnalyticsStorage.h"
#include "core/storage/AvatarsStorage.h"
#include "core/storage/BattlePayoutStorage.h"
#include "core/storage/BotStorage.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/ChestsStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/InvasionsStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/OffersStorage.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/StatisticStorage.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterStorageTypes() {
    // "GameStorage" is stored as GameStorage.json, so changing a string here leaves the existing
    // save unread. The name must also end in "Storage" for ClearStorages to delete the file.
    TypeRegistry::RegisterAsset<GameStorage>("GameStorage");
    TypeRegistry::RegisterAsset<AnalyticsStorage>("AnalyticsStorage");
    TypeRegistry::RegisterAsset<AvatarsStorage>("AvatarsStorage");
    TypeRegistry::RegisterAsset<BotStorage>("BotStorage");
    TypeRegistry::RegisterAsset<CastlesStorage>("CastlesStorage");
    TypeRegistry::RegisterAsset<ChestsStorage>("ChestsStorage");
    TypeRegistry::RegisterAsset<InvasionsStorage>("InvasionsStorage");
    TypeRegistry::RegisterAsset<InventoryStorage>("InventoryStorage");
    TypeRegistry::RegisterAsset<MissionsStorage>("MissionsStorage");
    TypeRegistry::RegisterAsset<OffersStorage>("OffersStorage");
    TypeRegistry::RegisterAsset<ShopStorage>("ShopStorage");
    TypeRegistry::RegisterAsset<StatisticStorage>("StatisticStorage");
    TypeRegistry::RegisterAsset<BattlePayoutStorage>("BattlePayoutStorage");
}

}  // namespace Vantu
