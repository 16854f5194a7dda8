/*
 * Registers RewardStatus under the same string that its TypeName returns.
 */
#include "core/services/ads/AdsTypes.h"

#include "core/services/ads/RewardStatus.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterAdsTypes() {
    TypeRegistry::RegisterComponent<RewardStatus>("RewardStatus");
}

}  // namespace Vantu
