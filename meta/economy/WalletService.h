#pragma once
#include "core/app/IWalletService.h"

#include <engine/core/Behaviour.h>

#include <map>

namespace Vantu {

/// The services scene's wallet: the player's currencies as the save records
/// hold them, and the rewards earned in the current level (no counters,
/// animated rewards or currency-flow reports).
// STAND-IN: economy
class WalletService : public Behaviour, public IWalletService {
public:
    /// The service once created; null before.
    static IWalletService* Instance();

    int GetWallet(WalletType walletType, bool globalWalletCount) override;
    void AddWallet(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace, int count,
                   bool silent) override;
    bool TryBuy(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                int price) override;
    std::map<RewardType, int>& InLevelRewards() override { return _inLevelRewards; }
    WalletType RewardToWalletType(RewardType rewardType) override { return ToWalletType(rewardType); }
    std::type_index GetObjectToBarType(WalletType walletType) override { return ObjectToBarTypeOf(walletType); }
    /// The two conversions without a service, for the fakes that stand in for it.
    static WalletType ToWalletType(RewardType rewardType);
    static std::type_index ObjectToBarTypeOf(WalletType walletType);

    const char* TypeName() const override { return "WalletService"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int InLevelCount(RewardType rewardType) const;

    std::map<RewardType, int> _inLevelRewards;
};

}  // namespace Vantu
