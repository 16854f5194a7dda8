/*
 * Reaches the cached analytics record and finds or appends the current castle's milestone entry.
 */
#include "core/storage/AnalyticsStorage.h"

#include "core/storage/CastleSaves.h"
#include "core/storage/Storages.h"

namespace Vantu {

AnalyticsStorage::AnalyticsStorageData& AnalyticsStorage::Data() { return Storages::Get<AnalyticsStorage>().data; }

AnalyticsStorage::CastleProgressionSave& AnalyticsStorage::AnalyticsStorageData::GetCurrentCastleSave() {
    // Creates and saves castle 0 first when no castle exists yet.
    const int castleIndex = CastleSaves::CurrentIndex();
    for (CastleProgressionSave& save : CastleProgressionSaves) {
        if (save.CastleIndex == castleIndex) return save;
    }
    // Appending may move the entries, so references from earlier calls can dangle. Saving is left
    // to the caller.
    return CastleProgressionSaves.emplace_back(castleIndex);
}

}  // namespace Vantu
