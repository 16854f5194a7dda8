#include "core/storage/AnalyticsStorage.h"

#include "core/storage/Storages.h"
#include "meta/castle/CastlesManager.h"

namespace Vantu {

AnalyticsStorage::AnalyticsStorageData& AnalyticsStorage::Data() { return Storages::Get<AnalyticsStorage>().data; }

AnalyticsStorage::CastleProgressionSave& AnalyticsStorage::AnalyticsStorageData::GetCurrentCastleSave() {
    const int castleIndex = Managers::CastlesManager::GetCurrentCastleIndex();
    for (CastleProgressionSave& save : CastleProgressionSaves) {
        if (save.CastleIndex == castleIndex) return save;
    }
    return CastleProgressionSaves.emplace_back(castleIndex);
}

}  // namespace Vantu
