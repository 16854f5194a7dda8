#pragma once
#include <engine/store/IAppStore.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The store's local implementation, the default on every platform the game
/// runs on here. Its catalogue (ids, price texts, whether each is for sale)
/// comes from CATALOGUE_FILE under the data root; only the ids the game
/// registers and the catalogue lists are known. It turns ready a set number of
/// frames after Initialize, and a purchase ends a set number of frames after
/// it starts, with the configured outcome.
///
/// Every purchase, from its start until the game confirms it, is kept in
/// STATE_FILE in the save folder. A purchase still in flight when the app
/// ended finishes during the next start (the store's own dialog went on
/// without the game), and every charged purchase not yet confirmed is reported
/// again once the store is ready, so a purchase is never lost to a kill.
class LocalAppStore : public IAppStore {
public:
    /// How every local purchase ends; NeverReady keeps the store from becoming ready.
    enum class Outcome { Success, Fail, Cancel, NeverReady };

    static constexpr const char* CATALOGUE_FILE = "store/Catalogue.json";
    static constexpr const char* STATE_FILE = "app_store.json";

    LocalAppStore();
    ~LocalAppStore() override;
    LocalAppStore(const LocalAppStore&) = delete;
    LocalAppStore& operator=(const LocalAppStore&) = delete;

    /// "success", "fail", "cancel" or "never-ready" (the command-line words); false for anything else.
    static bool ParseOutcome(const std::string& text, Outcome& outcome);

    void Initialize(const std::vector<std::string>& productIds, AppStoreListener listener) override;
    bool isReady() const override { return _ready; }
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override;
    bool Purchase(const std::string& productId, std::string& error) override;
    void Confirm(const std::string& transactionId) override;
    bool RestoreTransactions() override;

    void SetOutcome(Outcome outcome) { _outcome = outcome; }
    Outcome outcome() const { return _outcome; }
    /// Frames after Initialize until ready (at least one).
    void SetReadyAfterFrames(int frames) { _readyAfterFrames = frames; }
    /// Frames a purchase takes (at least one).
    void SetPurchaseFrames(int frames) { _purchaseFrames = frames; }
    /// Purchases charged and not yet confirmed, by transaction id.
    std::vector<std::string> UnconfirmedTransactions() const;
    /// Callbacks not yet delivered.
    int pendingCallbacks() const { return static_cast<int>(_pending.size()); }

    /// Runs the callbacks that are due, in the order they were scheduled (the frame system).
    void DeliverDueCallbacks();
    /// Forgets every callback without running it (world reset).
    void DropPendingCallbacks() { _pending.clear(); }

private:
    struct Entry {
        std::string transactionId;
        std::string productId;
        /// Charged; until then the purchase is in flight.
        bool completed = false;
    };
    struct Pending {
        int dueFrame = 0;
        std::function<void()> callback;
    };

    void Schedule(int frames, std::function<void()> callback);
    void BecomeReady();
    void FinishPurchase(const std::string& transactionId);
    void ReportUnconfirmed();
    Entry* FindEntry(const std::string& transactionId);
    void ReadCatalogue(const std::vector<std::string>& productIds);
    void ReadState();
    bool WriteState() const;

    AppStoreListener _listener;
    Outcome _outcome = Outcome::Success;
    int _readyAfterFrames = 1;
    int _purchaseFrames = 30;
    bool _initialized = false;
    bool _ready = false;
    std::vector<StoreProduct> _products;
    std::vector<Entry> _entries;
    int _nextTransaction = 1;
    std::vector<Pending> _pending;
};
