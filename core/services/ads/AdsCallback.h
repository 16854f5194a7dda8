#pragma once
#include "core/services/ads/AdsPlace.h"
#include "core/services/ads/RewardCallback.h"

#include <memory>

namespace Vantu {

class AdsCallback {
public:
    /// A `MultiplyCoinsCallback` holding the level's coins now (the wallet's
    /// in-level coins; 0 without a wallet) for `MultiplyCoins`, a plain
    /// `RewardCallback` for every other place.
    static std::unique_ptr<RewardCallback> GetRewardAdsCallback(AdsPlace place);
};

}  // namespace Vantu
