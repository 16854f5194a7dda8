#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// One product as the store sells it.
struct StoreProduct {
    std::string id;
    /// The price as the store shows it to the player, currency included ("$0.99").
    std::string priceText;
    bool availableToPurchase = true;
};

/// A purchase the store has charged for. It stays the store's until the game
/// confirms it, and is reported again at every start until then.
struct StoreTransaction {
    std::string transactionId;
    std::string productId;
};

/// Why a purchase ended without a charge.
enum class StorePurchaseFailure { Failed, Cancelled };

/// What the store tells the game. Every call comes on the main thread inside a
/// frame, never inside the call that asked. Empty members are skipped.
struct AppStoreListener {
    std::function<void()> ready;
    std::function<void(const std::string& reason)> initializeFailed;
    /// A charged purchase: a new one, or one an earlier run left unconfirmed.
    std::function<void(const StoreTransaction&)> purchased;
    std::function<void(const std::string& productId, StorePurchaseFailure failure, const std::string& message)>
        purchaseFailed;
};

/// The app store as the game sees it: a catalogue of products with their
/// price texts, purchases that complete later, and a confirmation the game
/// gives once it has stored what a purchase grants.
class IAppStore {
public:
    virtual ~IAppStore() = default;
    /// Starts the store with the product ids the game sells; the listener
    /// hears `ready` or `initializeFailed` later. Called once per run.
    virtual void Initialize(const std::vector<std::string>& productIds, AppStoreListener listener) = 0;
    virtual bool isReady() const = 0;
    /// The registered product of that id, once the store is ready.
    virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;
    /// Starts a purchase. False, with the reason in `error` and nothing
    /// reported later, when it cannot start: the store is not ready, the
    /// product is unknown or not for sale, or a purchase of it is in flight.
    virtual bool Purchase(const std::string& productId, std::string& error) = 0;
    /// The game has stored what the transaction grants: the store forgets it.
    virtual void Confirm(const std::string& transactionId) = 0;
    /// Reports every unconfirmed purchase again. False when not ready.
    virtual bool RestoreTransactions() = 0;
};
