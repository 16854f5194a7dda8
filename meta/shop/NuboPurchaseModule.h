#pragma once
#include "meta/shop/PurchaseModule.h"

#include <engine/store/IAppStore.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vantu::Managers {

/// The module over the engine's app store. A charged purchase is handed to
/// `grant`, which stores what it gives and answers whether it did; only then
/// is it confirmed with the store, and the callback waiting for its id (if
/// any) hears the result. A purchase nobody waits for (one charged before the
/// app ended, or restored) is granted the same way.
class NuboPurchaseModule : public PurchaseModule {
public:
    using Grant = std::function<bool(const StoreTransaction&)>;

    NuboPurchaseModule(IAppStore& store, Grant grant);

    void Init(std::function<void()> onInitialized) override;
    bool IsPurchaseAvailable(const PurchasesConfig::PurchaseBase& purchase) override;
    void InvokePurchase(const std::string& purchaseId, std::function<void(bool)> callback) override;
    void RestorePurchases() override;
    std::string GetPurchaseCost(const PurchasesConfig::PurchaseBase& purchase) override;
    std::string GetPurchaseCurrencyCode(const PurchasesConfig::PurchaseBase& purchase) override;
    bool IsReady() const override { return _ready; }

    /// Store ids of the whole catalogue, in catalogue order: the list the config ships as AllIAPsCodes.
    static std::vector<std::string> CollectAllIaps(const PurchasesConfig& config);

private:
    void OnPurchased(const StoreTransaction& transaction);
    void OnPurchaseFailed(const std::string& productId, StorePurchaseFailure failure, const std::string& message);
    /// Takes out and calls the callback waiting for `productId`, if any.
    void Answer(const std::string& productId, bool result);

    IAppStore& _store;
    Grant _grant;
    bool _ready = false;
    /// The store may outlive the module (a world reset): its calls check this first.
    std::shared_ptr<NuboPurchaseModule*> _alive;
    /// At most one waiting callback per store id.
    std::map<std::string, std::function<void(bool)>> _purchasesQueue;
};

}  // namespace Vantu::Managers
