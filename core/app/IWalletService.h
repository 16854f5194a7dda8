#pragma once
#include "core/types/MetaTypes.h"

#include <engine/math/Vector3.h>

#include <functional>
#include <map>
#include <typeindex>

namespace Vantu {

/// The player's currencies as callers see them (`Services::Wallet()`).
/// Only what the advertisement modules and the currency counters use is
/// declared (no animated rewards, no flows).
// STAND-IN: economy
class IWalletService {
public:
    virtual ~IWalletService() = default;
    /// The stored amount; in a battle scene, unless `globalWalletCount`,
    /// coins and bricks give the battle's own counters.
    virtual int GetWallet(WalletType walletType, bool globalWalletCount) = 0;
    /// Adds a signed count (saturating) and queues the save.
    virtual void AddWallet(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                           int count, bool silent) = 0;
    /// False with nothing changed when the amount is below `price`; else subtracts it.
    virtual bool TryBuy(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                        int price) = 0;
    /// The rewards earned in the current level.
    virtual std::map<RewardType, int>& InLevelRewards() = 0;
    /// Adds `count` to the level's reward of that kind (no flight, no sound).
    // STAND-IN: economy
    virtual void AddLevelReward(RewardType rewardType, int count) { InLevelRewards()[rewardType] += count; }
    /// Adds `count` to the level's reward; the icons' flight from
    /// `screenStartPosition` (canvas space, spread by `offsetFactor`) into the
    /// counter is not built yet, so `callback` runs at once.
    // STAND-IN: economy
    virtual void AddAnimatedInLevelReward(RewardType rewardType, int count, std::function<void()> callback,
                                          Vector3 screenStartPosition, float offsetFactor) {
        (void)screenStartPosition;
        (void)offsetFactor;
        InLevelRewards()[rewardType] += count;
        if (callback) callback();
    }
    /// Sets the level's reward of that kind (the level's card packs live in one of them).
    // STAND-IN: economy
    virtual void SetLevelReward(RewardType rewardType, int count) { InLevelRewards()[rewardType] = count; }
    /// The level's coins become round(coins × multiplier), halves to even;
    /// the extra coins go to the stored wallet.
    // STAND-IN: economy
    virtual void MultiplyLevelReward(float multiplier) { (void)multiplier; }
    /// Where the current battle's currency flows are reported from.
    // STAND-IN: economy
    virtual CurrencyFlowPlace GetCurrentLevelFlowType() { return CurrencyFlowPlace{}; }
    /// The currency of a reward: coins, bricks, skip tokens and gems; any
    /// other reward throws "Can't convert {0} to WalletType!".
    virtual WalletType RewardToWalletType(RewardType rewardType) = 0;
    /// The class of a currency's flying icon (coins, stars, bricks, skip
    /// tokens); any other currency throws "Can't get {0} to ObjectToBarType!".
    virtual std::type_index GetObjectToBarType(WalletType walletType) = 0;
};

}  // namespace Vantu
