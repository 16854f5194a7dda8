#pragma once
#include "core/app/IWalletService.h"

#include <engine/core/Behaviour.h>
#include <engine/math/Vector2.h>

#include <cstdint>
#include <map>

namespace Vantu::Entities {
class Tower;
}  // namespace Vantu::Entities

namespace Vantu {

/// The services scene's wallet: the player's currencies as the save records
/// hold them, the rewards earned in the current battle, the currency
/// counters of the UI and the flights of icons into and out of them.
///
/// A battle's coins and bricks gather in the in-level rewards and reach the
/// stored wallet when the scene is cleared. From the moment the result is
/// applied until that payout, what is owed is kept in BattlePayoutStorage,
/// so an app that quits in between pays it at its next initialisation
/// instead of losing it.
class WalletService : public Behaviour, public IWalletService {
public:
    /// The service once created; null before.
    static IWalletService* Instance();

    int GetWallet(WalletType walletType, bool globalWalletCount) override;
    void AddWallet(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace, int count,
                   bool silent) override;
    bool TryBuy(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                int price) override;
    bool CanBuy(WalletType walletType, int price) override;

    std::map<RewardType, int>& InLevelRewards() override { return _inLevelRewards; }
    void AddLevelReward(RewardType rewardType, int count) override;
    void AddAnimatedInLevelReward(RewardType rewardType, int count, Callback callback, Vector3 screenStartPosition,
                                  float offsetFactor) override;
    void SetLevelReward(RewardType rewardType, int count) override;
    /// Once per battle: a second call (the finish screen's button pressed
    /// twice, a late ad callback) changes nothing.
    void MultiplyLevelReward(float multiplier) override;
    CurrencyFlowPlace GetCurrentLevelFlowType() override;

    void AddAnimatedWallet(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                           int count, Callback callback, ::RectTransform* screenStartRect, float offsetFactor,
                           int particleCount) override;
    void RemoveAnimatedWallet(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                              int count, Callback callback, ::RectTransform* targetRect, float offsetFactor,
                              ProgressCallback incomeProgress, int particleCount) override;
    void RemoveAnimatedWallet(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                              int count, Callback callback, Vector3 screenFinishPosition, float offsetFactor,
                              ProgressCallback incomeProgress, int particleCount) override;
    void AddWalletByReward(WalletType walletType, CurrencyFlowPlace flowPlace, int count,
                           std::function<void(bool)> rewardedCallback, Callback onWalletAdded,
                           ::RectTransform* screenStartRect) override;
    void UpdateUIWalletCount(WalletType walletType) override;
    void AddUIWalletCount(WalletType walletType, int count) override;

    WalletType RewardToWalletType(RewardType rewardType) override { return ToWalletType(rewardType); }
    std::type_index GetObjectToBarType(WalletType walletType) override { return ObjectToBarTypeOf(walletType); }
    /// The two conversions without a service, for the fakes that stand in for it.
    static WalletType ToWalletType(RewardType rewardType);
    static std::type_index ObjectToBarTypeOf(WalletType walletType);
    /// Coins (also the small and big coin packs), bricks and skip tokens:
    /// true with their currency; anything else false with `Coins`.
    static bool ConvertRewardToWalletType(RewardType rewardType, WalletType& walletType);
    /// Coins and bricks: true with their reward; anything else false with `None`.
    static bool TryConvertWalletToRewardType(WalletType walletType, RewardType& rewardType);

    const char* TypeName() const override { return "WalletService"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInit();
    void OnVictory();
    void OnDefeat();
    void OnClearScene();
    void OnTowerCapturedByPlayer(Entities::Tower* tower);

    /// Empties the in-level rewards and gives every kind in 1..100 an entry of 0.
    void ResetInLevelRewards();
    /// The type's count-changed event (coins, stars and bricks only).
    static void WalletChanged(WalletType walletType);
    /// Flies `count` between `target` (canvas space) and the type's counter;
    /// `callback` and the count-changed event follow the landing.
    void Fly(WalletType walletType, int count, Vector2 target, ::RectTransform* targetRect, bool inwards,
             Callback callback, float offsetFactor, ProgressCallback incomeProgress, int particleCount);

    /// The bricks a revenge adds at the payout: round(bricks × factor) - bricks.
    int RevengeExtra(RewardType rewardType);
    /// Writes what the decided battle still owes; only while it is owed.
    void KeepPayoutRecord();
    void ClearPayoutRecord();
    /// Pays a record a previous run left unpaid, then clears it.
    void PayUnpaidRecord();

    std::map<RewardType, int> _inLevelRewards;
    /// The battle's result was applied and its payout has not run yet.
    bool _payoutOwed = false;
    bool _levelRewardMultiplied = false;
    /// Tells apart the closures of rewarded ads asked for one after another.
    std::uintptr_t _rewardedRequests = 0;
};

}  // namespace Vantu
