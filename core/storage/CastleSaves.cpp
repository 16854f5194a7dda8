/*
 * Derives the current castle from the number of saves and starts new ones, resetting the
 * per-location progress held in three other records.
 */
#include "core/storage/CastleSaves.h"

#include "core/storage/BotStorage.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/Storages.h"

namespace Vantu {

int CastleSaves::CurrentIndex() {
    // Keeps the result from being -1 on an empty list.
    if (CastlesStorage::Data().CastleSaves.empty()) Create(0);
    return static_cast<int>(CastlesStorage::Data().CastleSaves.size()) - 1;
}

// With three saves this appends index 3; with none, CurrentIndex first creates 0, then 1 is added.
void CastleSaves::CreateNext() { Create(CurrentIndex() + 1); }

// `dataIndex` must equal the list's size, so that position and castle index agree.
void CastleSaves::Create(int dataIndex) {
    CastlesStorage::Data().CastleSaves.emplace_back(dataIndex);
    Storages::Save<CastlesStorage>();

    GameStorage::Data().LevelIndexInLocation = 0;
    Storages::Save<GameStorage>();
    StatisticStorage::Statistic().PassedDefaultLevelInLocation = 0;
    Storages::Save<StatisticStorage>();
    BotStorage::Data().CurrentExtraBotIndex = 0;
    Storages::Save<BotStorage>();
}

}  // namespace Vantu
