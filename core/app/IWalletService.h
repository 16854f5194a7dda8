#pragma once
#include "core/types/MetaTypes.h"

#include <engine/math/Vector3.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <typeindex>

class RectTransform;

namespace Vantu {

/// The player's currencies as callers see them (`Services::Wallet()`): the
/// stored wallets, the rewards of the current battle, the counters' refresh
/// and the animated flows of icons into and out of the counters.
///
/// The operations with a body do the plain bookkeeping without counters or
/// flights, so a test's small fake needs only the pure ones; the shipped
/// WalletService overrides them all.
class IWalletService {
public:
    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(float)>;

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
    /// Whether `TryBuy` of `price` would succeed.
    virtual bool CanBuy(WalletType walletType, int price) { return GetWallet(walletType, true) >= price; }
    /// The rewards earned in the current level.
    virtual std::map<RewardType, int>& InLevelRewards() = 0;
    /// The level's reward of that kind; 0 when there is none (no entry is made).
    int InLevelReward(RewardType rewardType) {
        const auto& rewards = InLevelRewards();
        const auto found = rewards.find(rewardType);
        return found != rewards.end() ? found->second : 0;
    }
    /// Adds `count` to the level's reward of that kind (no flight, no sound), saturating.
    virtual void AddLevelReward(RewardType rewardType, int count) {
        int& entry = InLevelRewards()[rewardType];
        const long long sum = static_cast<long long>(entry) + count;
        entry = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    }
    /// Adds `count` to the level's reward and flies its icons from
    /// `screenStartPosition` (canvas space, spread by `offsetFactor`) into the
    /// counter; `callback` runs when they have landed.
    virtual void AddAnimatedInLevelReward(RewardType rewardType, int count, Callback callback,
                                          Vector3 screenStartPosition, float offsetFactor) {
        (void)screenStartPosition;
        (void)offsetFactor;
        AddLevelReward(rewardType, count);
        if (callback) callback();
    }
    /// Sets the level's reward of that kind (the level's card packs live in one of them).
    virtual void SetLevelReward(RewardType rewardType, int count) { InLevelRewards()[rewardType] = count; }
    /// The level's coins become round(coins × multiplier), halves to even;
    /// the extra coins go to the stored wallet.
    virtual void MultiplyLevelReward(float multiplier) { (void)multiplier; }
    /// Where the current battle's currency flows are reported from.
    virtual CurrencyFlowPlace GetCurrentLevelFlowType() { return CurrencyFlowPlace::Other; }

    /// Stores `count` at once (silently) and flies the icons into the
    /// counter from `screenStartRect`, or from the screen's centre without
    /// one; `callback` runs when they have landed.
    virtual void AddAnimatedWallet(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                                   int count, Callback callback, ::RectTransform* screenStartRect, float offsetFactor,
                                   int particleCount) {
        (void)screenStartRect, (void)offsetFactor, (void)particleCount;
        AddWallet(walletType, flowReason, flowPlace, count, true);
        if (callback) callback();
    }
    /// Takes `count` at once (silently) and flies the icons out of the
    /// counter to `targetRect`; `incomeProgress` follows the flight.
    virtual void RemoveAnimatedWallet(WalletType walletType, CurrencyFlowReason flowReason,
                                      CurrencyFlowPlace flowPlace, int count, Callback callback,
                                      ::RectTransform* targetRect, float offsetFactor,
                                      ProgressCallback incomeProgress, int particleCount) {
        (void)targetRect, (void)offsetFactor, (void)particleCount;
        AddWallet(walletType, flowReason, flowPlace, -count, true);
        if (incomeProgress) incomeProgress(1.0f);
        if (callback) callback();
    }
    /// The same towards a canvas-space point.
    virtual void RemoveAnimatedWallet(WalletType walletType, CurrencyFlowReason flowReason,
                                      CurrencyFlowPlace flowPlace, int count, Callback callback,
                                      Vector3 screenFinishPosition, float offsetFactor,
                                      ProgressCallback incomeProgress, int particleCount) {
        (void)screenFinishPosition;
        RemoveAnimatedWallet(walletType, flowReason, flowPlace, count, std::move(callback),
                             static_cast<::RectTransform*>(nullptr), offsetFactor, std::move(incomeProgress),
                             particleCount);
    }
    /// Pays `count` after a rewarded advertisement watched to the end;
    /// `rewardedCallback` hears whether it was.
    virtual void AddWalletByReward(WalletType walletType, CurrencyFlowPlace flowPlace, int count,
                                   std::function<void(bool)> rewardedCallback, Callback onWalletAdded,
                                   ::RectTransform* screenStartRect) {
        (void)walletType, (void)flowPlace, (void)count, (void)onWalletAdded, (void)screenStartRect;
        if (rewardedCallback) rewardedCallback(false);
    }
    /// The counter shows the wallet again (`GetWallet` as the player sees it).
    virtual void UpdateUIWalletCount(WalletType walletType) { (void)walletType; }
    /// The counter shows `count` more.
    virtual void AddUIWalletCount(WalletType walletType, int count) { (void)walletType, (void)count; }

    /// The currency of a reward: coins, bricks, skip tokens and gems; any
    /// other reward throws "Can't convert {0} to WalletType!".
    virtual WalletType RewardToWalletType(RewardType rewardType) = 0;
    /// The class of a currency's flying icon (coins, stars, bricks, skip
    /// tokens); any other currency throws "Can't get {0} to ObjectToBarType!".
    virtual std::type_index GetObjectToBarType(WalletType walletType) = 0;
};

}  // namespace Vantu
