/*
 * Runs purchases through the app store and matches its answers to the callers who asked. Init
 * registers the product ids and a listener; InvokePurchase parks the callback in a queue keyed by
 * store id, and the listener's answer, arriving as OnPurchased or OnPurchaseFailed, takes it out
 * through Answer. Nothing can be bought, priced or restored here until the store has reported
 * ready.
 */
#include "meta/shop/NuboPurchaseModule.h"

#include "core/config/Configs.h"
#include "core/managers/PurchasesManager.h"
#include "meta/shop/PurchasesUtil.h"

#include <engine/text/Format.h>

#include <utility>

namespace Vantu::Managers {

namespace {
void Log(const std::string& line) { PurchasesManager::PurchaseLog(line); }
}  // namespace

NuboPurchaseModule::NuboPurchaseModule(IAppStore& store, Grant grant)
    : _store(store),
      _grant(std::move(grant)),
      _alive(std::make_shared<NuboPurchaseModule*>(this)) {}

void NuboPurchaseModule::Init(std::function<void()> onInitialized) {
    _purchasesQueue.clear();
    // STAND-IN: publisher purchases switch
    std::vector<std::string> ids;
    if (const auto* config = Configs::Get<PurchasesConfig>()) ids = config->AllIAPsCodes;
    for (const std::string& id : ids) Log("IAP Register: " + id);

    // Every call of the store comes back through the module only while it lives.
    const std::weak_ptr<NuboPurchaseModule*> alive = _alive;
    // Wraps an action so that it gets the module first and then the store's arguments, or does
    // nothing once the module is gone. The lock holds only the small pointer cell, not the module
    // itself.
    auto with = [alive](auto action) {
        return [alive, action](const auto&... args) {
            if (const auto self = alive.lock()) action(**self, args...);
        };
    };
    AppStoreListener listener;
    listener.ready = [alive] {
        if (const auto self = alive.lock()) {
            (*self)->_ready = true;
            Log("OnInitialized: Completed!");
        }
    };
    listener.initializeFailed = with([](NuboPurchaseModule&, const std::string& reason) {
        Log("OnInitializeFailed InitializationFailureReason:" + reason);
    });
    listener.purchased = with([](NuboPurchaseModule& self, const StoreTransaction& t) { self.OnPurchased(t); });
    listener.purchaseFailed = with([](NuboPurchaseModule& self, const std::string& id, StorePurchaseFailure failure,
                                      const std::string& message) { self.OnPurchaseFailed(id, failure, message); });
    _store.Initialize(ids, std::move(listener));
    // Called as soon as Initialize returns, which says nothing about success; IsReady tells
    // whether the store has reported ready.
    if (onInitialized) onInitialized();
}

bool NuboPurchaseModule::IsPurchaseAvailable(const PurchasesConfig::PurchaseBase& purchase) {
    // An unready store, an unknown product and one that is not for sale all end in the same
    // refusal.
    const std::optional<StoreProduct> product = _ready ? _store.FindProduct(purchase.PurchaseID()) : std::nullopt;
    if (product.has_value() && product->availableToPurchase) return true;
    Log(purchase.PurchaseID() + " is not availabled now! Trying to fetch...");
    return false;
}

void NuboPurchaseModule::InvokePurchase(const std::string& purchaseId, std::function<void(bool)> callback) {
    if (_purchasesQueue.count(purchaseId) != 0) {
        // The first purchase keeps its place; the loading popup blocks input, so this is a caller's slip.
        Log("BuyProductID: FAIL. A purchase of " + purchaseId + " is already under way");
        if (callback) callback(false);
        return;
    }
    // Queued before the store is asked, so an answer that comes while Purchase is still running
    // finds it. An empty callback holds the place too, which keeps a second purchase of the id
    // out.
    _purchasesQueue[purchaseId] = std::move(callback);
    Log(purchaseId + " purchase invoked!");
    std::string error;
    if (!_ready) {
        Log("BuyProductID FAIL. Not initialized.");
    } else if (!_store.Purchase(purchaseId, error)) {
        Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase (" +
            error + ")");
    } else {
        Log(Format("Purchasing product asychronously: '{0}'", purchaseId));
        // The one path that leaves the callback waiting, for the listener to answer. The two
        // failures above fall through to Answer, so the caller hears false and the id is free
        // again.
        return;
    }
    Answer(purchaseId, false);
}

void NuboPurchaseModule::OnPurchased(const StoreTransaction& transaction) {
    Log(Format("ProcessPurchase: PASS. Product: '{0}'", transaction.productId));
    // Confirmed only once what it grants is stored; otherwise the store keeps it for the next start.
    const bool granted = _grant && _grant(transaction);
    // An empty grant function counts as a refusal: the purchase stays unconfirmed and a waiting
    // caller hears false.
    if (granted) _store.Confirm(transaction.transactionId);
    // STAND-IN: publisher purchase report
    Answer(transaction.productId, granted);
}

void NuboPurchaseModule::OnPurchaseFailed(const std::string& productId, StorePurchaseFailure failure,
                                          const std::string& message) {
    Log(Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId,
               std::string(failure == StorePurchaseFailure::Cancelled ? "UserCancelled" : "PaymentDeclined") + " " +
                   message));
    Answer(productId, false);
}

void NuboPurchaseModule::Answer(const std::string& productId, bool result) {
    const auto found = _purchasesQueue.find(productId);
    if (found == _purchasesQueue.end()) return;
    // Taken out of the queue before it is called, so the callback can start a new purchase of the
    // same id without meeting its own entry.
    std::function<void(bool)> callback = std::move(found->second);
    _purchasesQueue.erase(found);
    if (callback) callback(result);
}

void NuboPurchaseModule::RestorePurchases() {
    if (!_ready) {
        Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    Log("RestorePurchases started ...");
    const bool started = _store.RestoreTransactions();
    Log(std::string("RestorePurchases continuing: ") + (started ? "True" : "False") +
        ". If no further messages, no purchases available to restore.");
}

std::string NuboPurchaseModule::GetPurchaseCost(const PurchasesConfig::PurchaseBase& purchase) {
    const std::optional<StoreProduct> product = _ready ? _store.FindProduct(purchase.PurchaseID()) : std::nullopt;
    // Empty while the store is not ready or does not know the product, so a caller must cope with
    // having no price to show.
    return product.has_value() ? product->priceText : std::string();
}

std::string NuboPurchaseModule::GetPurchaseCurrencyCode(const PurchasesConfig::PurchaseBase&) { return {}; }

// Needs no module or store, only the config; ids are not checked for duplicates.
std::vector<std::string> NuboPurchaseModule::CollectAllIaps(const PurchasesConfig& config) {
    std::vector<std::string> ids;
    for (const PurchasesConfig::PurchaseBase* purchase : PurchasesUtil::GetAllProducts(config)) {
        ids.push_back(purchase->PurchaseID());
    }
    return ids;
}

}  // namespace Vantu::Managers
