#include "meta/castle/CastlesManager.h"

#include "core/storage/BotStorage.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/Storages.h"

namespace Vantu::Managers {

int CastlesManager::GetCurrentCastleIndex() {
    if (CastlesStorage::Data().CastleSaves.empty()) CreateCastleSave(0);
    return static_cast<int>(CastlesStorage::Data().CastleSaves.size()) - 1;
}

void CastlesManager::CreateNextCastleSave() { CreateCastleSave(GetCurrentCastleIndex() + 1); }

void CastlesManager::CreateCastleSave(int dataIndex) {
    CastlesStorage::Data().CastleSaves.emplace_back(dataIndex);
    Storages::Save<CastlesStorage>();

    GameStorage::Data().LevelIndexInLocation = 0;
    Storages::Save<GameStorage>();
    StatisticStorage::Statistic().PassedDefaultLevelInLocation = 0;
    Storages::Save<StatisticStorage>();
    BotStorage::Data().CurrentExtraBotIndex = 0;
    Storages::Save<BotStorage>();
}

}  // namespace Vantu::Managers
