/*
 * A level without a coins entry counts as 0, just like a missing wallet, so the multiply-coins
 * callback is still created and the returned pointer is never null.
 */
#include "core/services/ads/AdsCallback.h"

#include "core/app/Services.h"
#include "core/app/IWalletService.h"

namespace Vantu {

std::unique_ptr<RewardCallback> AdsCallback::GetRewardAdsCallback(AdsPlace place) {
    if (place != AdsPlace::MultiplyCoins) return std::make_unique<RewardCallback>(place);
    int coins = 0;
    if (IWalletService* wallet = Services::Wallet()) {
        const auto& rewards = wallet->InLevelRewards();
        auto found = rewards.find(RewardType::Coins);
        if (found != rewards.end()) coins = found->second;
    }
    return std::make_unique<MultiplyCoinsCallback>(place, coins);
}

}  // namespace Vantu
