/*
 * Reaches the cached main record and keeps its advertisement counts at one entry per limit group.
 */
#include "core/storage/GameStorage.h"

#include "core/services/ads/AdsConfig.h"
#include "core/storage/Storages.h"

namespace Vantu {

GameStorage::GameStorageData& GameStorage::Data() { return Storages::Get<GameStorage>().data; }

std::vector<int>& GameStorage::GameStorageData::GetRewardShowsCounts() {
    // An empty or differently sized list loses all its counts: three entries against four groups
    // become four zeros.
    if (RewardShowsCounts.size() != AdsConfig::RV_LIMIT_TYPE_COUNT) ResetRewardShowsCounts();
    return RewardShowsCounts;
}

void GameStorage::GameStorageData::ResetRewardShowsCounts() {
    RewardShowsCounts.assign(AdsConfig::RV_LIMIT_TYPE_COUNT, 0);
    Storages::Save<GameStorage>();
}

}  // namespace Vantu
