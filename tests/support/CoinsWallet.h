#pragma once
#include "core/app/IWalletService.h"

#include <map>
#include <typeinfo>

namespace Vantu::Testing {

/// A wallet that holds only coins, set by the test; every change is ignored
/// and every purchase refused.
class CoinsWallet : public IWalletService {
public:
    int GetWallet(WalletType type, bool) override { return type == WalletType::Coins ? coins : 0; }
    void AddWallet(WalletType, CurrencyFlowReason, CurrencyFlowPlace, int, bool) override {}
    bool TryBuy(WalletType, CurrencyFlowReason, CurrencyFlowPlace, int) override { return false; }
    std::map<RewardType, int>& InLevelRewards() override { return rewards; }
    WalletType RewardToWalletType(RewardType) override { return WalletType::Coins; }
    std::type_index GetObjectToBarType(WalletType) override { return typeid(void); }

    int coins = 0;
    std::map<RewardType, int> rewards;
};

}  // namespace Vantu::Testing
