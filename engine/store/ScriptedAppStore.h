#pragma once
#include <engine/store/IAppStore.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A store for tests: the test sets the catalogue, makes it ready or failed,
/// and ends each started purchase itself. It records the calls it receives,
/// and keeps charged purchases until they are confirmed, like a real store.
class ScriptedAppStore : public IAppStore {
public:
    void Initialize(const std::vector<std::string>& productIds, AppStoreListener listener) override {
        calls.push_back("Initialize");
        registered = productIds;
        _listener = std::move(listener);
    }
    bool isReady() const override { return ready; }
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override {
        if (!ready) return std::nullopt;
        for (const StoreProduct& product : products) {
            if (product.id == productId) return product;
        }
        return std::nullopt;
    }
    bool Purchase(const std::string& productId, std::string& error) override {
        calls.push_back("Purchase " + productId);
        const std::optional<StoreProduct> product = FindProduct(productId);
        if (!product || !product->availableToPurchase) {
            error = "not for sale";
            return false;
        }
        inFlight.push_back(productId);
        return true;
    }
    void Confirm(const std::string& transactionId) override {
        calls.push_back("Confirm " + transactionId);
        std::erase_if(unconfirmed, [&](const StoreTransaction& t) { return t.transactionId == transactionId; });
    }
    bool RestoreTransactions() override {
        calls.push_back("RestoreTransactions");
        if (!ready) return false;
        ReportUnconfirmed();
        return true;
    }

    /// The store becomes ready and reports what is unconfirmed, as at a start.
    void BecomeReady() {
        ready = true;
        if (_listener.ready) _listener.ready();
        ReportUnconfirmed();
    }
    void FailInitialize(const std::string& reason) {
        if (_listener.initializeFailed) _listener.initializeFailed(reason);
    }
    /// Charges the oldest purchase of the product in flight (or one nobody
    /// started: a purchase made outside the game) and reports it.
    StoreTransaction Charge(const std::string& productId) {
        const auto found = std::find(inFlight.begin(), inFlight.end(), productId);
        if (found != inFlight.end()) inFlight.erase(found);
        StoreTransaction transaction{"t" + std::to_string(++_transactions), productId};
        unconfirmed.push_back(transaction);
        if (_listener.purchased) _listener.purchased(transaction);
        return transaction;
    }
    void EndWithout(const std::string& productId, StorePurchaseFailure failure) {
        const auto found = std::find(inFlight.begin(), inFlight.end(), productId);
        if (found != inFlight.end()) inFlight.erase(found);
        if (_listener.purchaseFailed) _listener.purchaseFailed(productId, failure, "scripted");
    }
    void ReportUnconfirmed() {
        const std::vector<StoreTransaction> copy = unconfirmed;
        for (const StoreTransaction& transaction : copy) {
            if (_listener.purchased) _listener.purchased(transaction);
        }
    }

    bool ready = false;
    std::vector<StoreProduct> products;
    std::vector<std::string> registered;
    std::vector<std::string> calls;
    std::vector<std::string> inFlight;
    std::vector<StoreTransaction> unconfirmed;

private:
    AppStoreListener _listener;
    int _transactions = 0;
};
