#include "core/services/ads/AdsTypes.h"

#include "core/services/ads/AdsService.h"
#include "core/services/ads/RewardStatus.h"
#include "meta/economy/WalletService.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterAdsTypes() {
    TypeRegistry::RegisterComponent<AdsService>("AdsService");
    TypeRegistry::RegisterComponent<RewardStatus>("RewardStatus");
    TypeRegistry::RegisterComponent<WalletService>("WalletService");
}

}  // namespace Vantu
