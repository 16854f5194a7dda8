/*
 * Plays the part of an app store with a catalogue file, a purchases file and callbacks delayed by
 * frames. Initialize loads both files and schedules BecomeReady; Purchase records an entry and
 * schedules FinishPurchase, which charges or drops it; Confirm removes a charged entry. Callbacks
 * wait in _pending until DeliverDueCallbacks runs them, which keeps listener calls out of the call
 * that asked. _entries mirrors the purchases file, so code that changes it calls WriteState
 * afterwards.
 */
#include <engine/store/LocalAppStore.h>

#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/MainThreadDeliveries.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/FileSystem.h>
#include <engine/platform/WallClock.h>
#include <engine/resources/Resources.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace {

// In the Input phase after the event system, as a platform callback posted to
// the main thread would land before the frame's behaviours update.
constexpr int DELIVERY_ORDER = 1001;

MainThreadDeliveries<LocalAppStore> g_deliveries("LocalAppStore", "LocalAppStore.Deliver", DELIVERY_ORDER);

const char* const LOG_PREFIX = "App store: ";

void LogStore(LogType type, const std::string& message) { Logger::Log(type, LOG_PREFIX + message); }

std::string StatePath() { return FileSystem::Combine(FileSystem::persistentDataPath(), LocalAppStore::STATE_FILE); }

}  // namespace

// The delivery list receives this object's address, so the destructor has to take it out again.
LocalAppStore::LocalAppStore() { g_deliveries.Add(this); }

LocalAppStore::~LocalAppStore() { g_deliveries.Remove(this); }

// On an unknown word `outcome` keeps its previous value.
bool LocalAppStore::ParseOutcome(const std::string& text, Outcome& outcome) {
    if (text == "success") {
        outcome = Outcome::Success;
    } else if (text == "fail") {
        outcome = Outcome::Fail;
    } else if (text == "cancel") {
        outcome = Outcome::Cancel;
    } else if (text == "never-ready") {
        outcome = Outcome::NeverReady;
    } else {
        return false;
    }
    return true;
}

void LocalAppStore::Initialize(const std::vector<std::string>& productIds, AppStoreListener listener) {
    // The first listener and catalogue stay in place; the second listener is dropped without being
    // called.
    if (_initialized) {
        LogStore(LogType::Warning, "initialised twice; the second call is ignored");
        return;
    }
    _initialized = true;
    _listener = std::move(listener);
    ReadCatalogue(productIds);
    ReadState();
    LogStore(LogType::Log, "initialising (local), " + std::to_string(_products.size()) + " products");
    // Neither `ready` nor `initializeFailed` is called in this case. The outcome is read here, so
    // it has to be set before Initialize to have this effect.
    if (_outcome == Outcome::NeverReady) return;
    Schedule(_readyAfterFrames, [this] { BecomeReady(); });
}

// A missing or invalid catalogue does not fail the start: _products stays empty, the store still
// turns ready, and purchases are refused as unknown.
void LocalAppStore::ReadCatalogue(const std::vector<std::string>& productIds) {
    _products.clear();
    const std::string path = FileSystem::Combine(Resources::dataRoot(), CATALOGUE_FILE);
    std::string text;
    if (Resources::dataRoot().empty() || !FileSystem::ReadAllText(path, text)) {
        LogStore(LogType::Warning, "no catalogue at '" + path + "'; nothing is for sale");
        return;
    }
    // Items are gathered here first, so a bad item halfway through the file leaves _products empty
    // rather than partly filled.
    std::vector<StoreProduct> listed;
    try {
        const nlohmann::json document = nlohmann::json::parse(text);
        for (const nlohmann::json& item : document.at("products")) {
            StoreProduct product;
            product.id = item.at("id").get<std::string>();
            product.priceText = item.at("price").get<std::string>();
            product.availableToPurchase = item.value("available", true);
            listed.push_back(std::move(product));
        }
    } catch (const std::exception& error) {
        LogStore(LogType::Error, "the catalogue '" + path + "' is not valid (" + error.what() + "); nothing is for sale");
        return;
    }
    // The result follows the order of the game's ids, and an id given twice is added once. Ids a,
    // b, b against a catalogue of b, c give just b, with a warning for a.
    for (const std::string& id : productIds) {
        const auto found = std::find_if(listed.begin(), listed.end(), [&](const StoreProduct& p) { return p.id == id; });
        if (found == listed.end()) {
            LogStore(LogType::Warning, "the catalogue does not list '" + id + "'");
        } else if (std::none_of(_products.begin(), _products.end(), [&](const StoreProduct& p) { return p.id == id; })) {
            _products.push_back(*found);
        }
    }
}

void LocalAppStore::ReadState() {
    _entries.clear();
    const std::string path = StatePath();
    // No file means no purchases recorded yet, so the count stays at its initial 1.
    if (!FileSystem::Exists(path)) return;
    std::string text;
    try {
        // Throwing sends an unreadable file down the same path as a malformed one.
        if (!FileSystem::ReadAllText(path, text)) throw std::runtime_error(FileSystem::WhyNotReadable(path));
        const nlohmann::json document = nlohmann::json::parse(text);
        _nextTransaction = document.value("nextTransaction", 1);
        for (const nlohmann::json& item : document.at("purchases")) {
            Entry entry;
            entry.transactionId = item.at("transaction").get<std::string>();
            entry.productId = item.at("product").get<std::string>();
            entry.completed = item.at("completed").get<bool>();
            _entries.push_back(std::move(entry));
        }
    } catch (const std::exception& error) {
        // Never overwritten: it may hold charged purchases someone has to look at.
        const std::string aside = path + ".corrupt";
        FileSystem::Rename(path, aside);
        LogStore(LogType::Error, "the purchases file '" + path + "' is not valid (" + error.what() + "); kept as '" +
                                     aside + "'");
        // Entries read before the bad item are dropped too, so a damaged file is taken whole or
        // not at all.
        _entries.clear();
    }
}

// Rewrites the whole list each time. The keys must match those ReadState asks for, since a missing
// "purchases" or entry key makes it reject the file at the next start.
bool LocalAppStore::WriteState() const {
    nlohmann::json purchases = nlohmann::json::array();
    for (const Entry& entry : _entries) {
        purchases.push_back(
            {{"transaction", entry.transactionId}, {"product", entry.productId}, {"completed", entry.completed}});
    }
    const nlohmann::json document = {{"nextTransaction", _nextTransaction}, {"purchases", purchases}};
    if (FileSystem::WriteAllTextAtomic(StatePath(), document.dump(1))) return true;
    LogStore(LogType::Error, "cannot write '" + StatePath() + "'");
    return false;
}

void LocalAppStore::BecomeReady() {
    // Set before the listener is called, so that its `ready` handler can already find products and
    // start purchases.
    _ready = true;
    LogStore(LogType::Log, "ready");
    // What was in flight when the app ended went on in the store's own dialog.
    bool changed = false;
    // Settles purchases left from an earlier run by the current outcome. With A charged and B in
    // flight, Success charges B and both are reported below; another outcome erases B without a
    // purchaseFailed call.
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->completed) {
            ++it;
            continue;
        }
        changed = true;
        if (_outcome == Outcome::Success) {
            it->completed = true;
            ++it;
        } else {
            it = _entries.erase(it);
        }
    }
    // Saved before the listener hears anything, so a charge is written out ahead of its report.
    if (changed) WriteState();
    if (_listener.ready) _listener.ready();
    ReportUnconfirmed();
}

void LocalAppStore::ReportUnconfirmed() {
    for (const Entry& entry : _entries) {
        if (!entry.completed) continue;
        LogStore(LogType::Log, "reporting unconfirmed purchase " + entry.transactionId + " of " + entry.productId);
        if (_listener.purchased) _listener.purchased(StoreTransaction{entry.transactionId, entry.productId});
    }
}

std::optional<StoreProduct> LocalAppStore::FindProduct(const std::string& productId) const {
    if (!_ready) return std::nullopt;
    for (const StoreProduct& product : _products) {
        if (product.id == productId) return product;
    }
    return std::nullopt;
}

bool LocalAppStore::Purchase(const std::string& productId, std::string& error) {
    const std::optional<StoreProduct> product = _ready ? FindProduct(productId) : std::nullopt;
    if (!_ready) {
        error = "the store is not ready";
    } else if (!product.has_value() || !product->availableToPurchase) {
        error = "'" + productId + "' is unknown or not for sale";
    } else if (std::any_of(_entries.begin(), _entries.end(),
                           [&](const Entry& e) { return e.productId == productId && !e.completed; })) {
        error = "a purchase of '" + productId + "' is already in flight";
    } else {
        // The clock keeps ids apart even when a damaged file restarted the count.
        Entry entry{"local-" + std::to_string(WallClock::UtcMicros()) + "-" + std::to_string(_nextTransaction),
                    productId, false};
        // Advanced before the write, so the file holds the next free number: an id ending in -5 is
        // saved along with a count of 6.
        ++_nextTransaction;
        _entries.push_back(entry);
        // WriteState saves _entries, so the entry has to be in the list first. If the write fails
        // the entry is taken out again and nothing is scheduled; the number stays used.
        if (WriteState()) {
            LogStore(LogType::Log, "purchase " + entry.transactionId + " of " + productId + " started");
            // Captures the id rather than a pointer, because _entries may grow or shrink before
            // the callback runs.
            Schedule(_purchaseFrames, [this, id = entry.transactionId] { FinishPurchase(id); });
            return true;
        }
        _entries.pop_back();
        error = "the purchase could not be recorded";
    }
    LogStore(LogType::Warning, "purchase of '" + productId + "' refused: " + error);
    return false;
}

// Uses the outcome set at this moment, not the one in force when the purchase started.
void LocalAppStore::FinishPurchase(const std::string& transactionId) {
    Entry* entry = FindEntry(transactionId);
    if (entry == nullptr || entry->completed) return;
    // Copied because the erase below destroys the entry while its product id is still needed for
    // the log and the listener.
    const std::string productId = entry->productId;
    if (_outcome == Outcome::Success) {
        entry->completed = true;
        // The charge is recorded before it is reported, so if the app ends between the two, the
        // next start reports it again.
        WriteState();
        LogStore(LogType::Log, "purchase " + transactionId + " of " + productId + " charged");
        if (_listener.purchased) _listener.purchased(StoreTransaction{transactionId, productId});
        return;
    }
    std::erase_if(_entries, [&](const Entry& e) { return e.transactionId == transactionId; });
    WriteState();
    // Anything other than Success or Cancel counts as a declined payment.
    const bool cancelled = _outcome == Outcome::Cancel;
    const std::string message = cancelled ? "cancelled by the player" : "the payment was declined";
    LogStore(LogType::Log, "purchase " + transactionId + " of " + productId + ": " + message);
    if (_listener.purchaseFailed) {
        _listener.purchaseFailed(productId, cancelled ? StorePurchaseFailure::Cancelled : StorePurchaseFailure::Failed,
                                 message);
    }
}

void LocalAppStore::Confirm(const std::string& transactionId) {
    Entry* entry = FindEntry(transactionId);
    // A purchase still in flight is refused like an unknown id; removing it would leave
    // FinishPurchase with nothing to charge.
    if (entry == nullptr || !entry->completed) {
        LogStore(LogType::Warning, "confirm of unknown purchase '" + transactionId + "' ignored");
        return;
    }
    std::erase_if(_entries, [&](const Entry& e) { return e.transactionId == transactionId; });
    WriteState();
    LogStore(LogType::Log, "purchase " + transactionId + " confirmed");
}

bool LocalAppStore::RestoreTransactions() {
    if (!_ready) return false;
    // Delayed by a frame so that the reports do not arrive inside the caller's own call.
    Schedule(1, [this] { ReportUnconfirmed(); });
    return true;
}

std::vector<std::string> LocalAppStore::UnconfirmedTransactions() const {
    std::vector<std::string> ids;
    for (const Entry& entry : _entries) {
        if (entry.completed) ids.push_back(entry.transactionId);
    }
    return ids;
}

// The pointer is good only until _entries is next added to or erased from; null when no entry has
// the id.
LocalAppStore::Entry* LocalAppStore::FindEntry(const std::string& transactionId) {
    for (Entry& entry : _entries) {
        if (entry.transactionId == transactionId) return &entry;
    }
    return nullptr;
}

void LocalAppStore::Schedule(int frames, std::function<void()> callback) {
    // A count below 1 becomes 1: on frame 100, a delay of 30 is due on frame 130 and a delay of 0
    // on frame 101.
    _pending.push_back(Pending{Time::frameCount() + std::max(frames, 1), std::move(callback)});
    g_deliveries.EnsureSystem();
}

void LocalAppStore::DeliverDueCallbacks() {
    const int frame = Time::frameCount();
    std::vector<std::function<void()>> due;
    std::vector<Pending> waiting;
    for (Pending& pending : _pending) {
        // Uses <= so that a callback whose exact frame passed without a delivery still runs at the
        // next one.
        if (pending.dueFrame <= frame) {
            due.push_back(std::move(pending.callback));
        } else {
            waiting.push_back(std::move(pending));
        }
    }
    // The list is settled before any callback runs, because a callback may call Schedule and add
    // to _pending. What it adds is due on a later frame, so this pass cannot loop on it.
    _pending = std::move(waiting);
    for (std::function<void()>& callback : due) {
        // Each callback has its own try: the due ones have already left _pending, so an exception
        // escaping the loop would lose those after it.
        try {
            callback();
        } catch (...) {
            Logger::LogException(std::current_exception());
        }
    }
}
