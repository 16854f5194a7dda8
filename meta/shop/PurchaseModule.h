#pragma once
#include "meta/config/PurchasesConfig.h"

#include <functional>
#include <string>

namespace Vantu::Managers {

/// The purchases manager's view of a store.
class PurchaseModule {
public:
    virtual ~PurchaseModule() = default;
    /// Starts the store; `onInitialized` runs at once, without waiting for it.
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual bool IsPurchaseAvailable(const PurchasesConfig::PurchaseBase& purchase) = 0;
    /// Starts the store purchase of `purchaseId`; `callback` hears once
    /// whether it was bought and its rewards stored.
    virtual void InvokePurchase(const std::string& purchaseId, std::function<void(bool)> callback) = 0;
    virtual void RestorePurchases() = 0;
    virtual std::string GetPurchaseCost(const PurchasesConfig::PurchaseBase& purchase) = 0;
    virtual std::string GetPurchaseCurrencyCode(const PurchasesConfig::PurchaseBase& purchase) = 0;
    /// The store answered ready.
    virtual bool IsReady() const = 0;
};

}  // namespace Vantu::Managers
