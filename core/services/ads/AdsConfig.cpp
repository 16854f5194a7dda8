#include "core/services/ads/AdsConfig.h"

#include <cstddef>
#include <string>

#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"

namespace {

// Today's count slot of a limit group in the game save, or null (and an error)
// for a group outside the enumeration, which the save has no slot for.
int* ShowsCountSlot(AdsConfig::RvLimitType type) {
    std::vector<int>& counts = Vantu::GameStorage::Data().GetRewardShowsCounts();
    const auto index = static_cast<std::size_t>(static_cast<int>(type));
    if (static_cast<int>(type) < 0 || index >= counts.size()) {
        Debug::LogError("Ads: no rewarded-ad limit group " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    return &counts[index];
}

}  // namespace

int AdsConfig::RvLimitData::GetShowsCount() const {
    const int* slot = ShowsCountSlot(RvLimitType);
    return slot != nullptr ? *slot : 0;
}

int AdsConfig::RvLimitData::GeAttempts() const { return GeAttempts(GetShowsCount()); }

bool AdsConfig::RvLimitData::IsAvailable() const {
    if (RvLimitType == AdsConfig::RvLimitType::None) return true;
    return IsAvailable(GetShowsCount());
}

void AdsConfig::RvLimitData::OnShowed() const {
    int* slot = ShowsCountSlot(RvLimitType);
    if (slot == nullptr) return;
    *slot += 1;
    Vantu::Storages::Save<Vantu::GameStorage>();
}
