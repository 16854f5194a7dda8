#pragma once
#include "meta/MetaTypes.h"

#include <map>

namespace Vantu {

/// The player's currencies as callers see them (`Services::Wallet()`).
/// Only what the advertisement modules use is declared yet; the economy
/// brings the rest (animated rewards, counters, reward conversions).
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
};

}  // namespace Vantu
