#pragma once
#include <engine/math/Vector3.h>

#include <functional>
#include <string>

class PolymorphicRecord;

namespace Vantu::Managers {

/// The purchase side of the shop: starts the app store once after the first
/// menu load, buys a product by how it is paid (real money through the store,
/// gems from the wallet, or coins and advertisements that the calling screen
/// settles itself), keeps the time-limited no-ads state and answers the
/// shown price and amount of a product. Implemented in meta/shop/.
///
/// What a store purchase grants is queued in the rewards queue by this class,
/// together with the transaction's id, in one write of the shop save, and
/// only then is the purchase confirmed with the store: a purchase charged
/// before a kill is reported again at the next start and granted then, and
/// one already granted is only confirmed. Callers of a store purchase only
/// react to the result; they never grant its rewards themselves.
///
/// Products are the records of the purchases config (PurchasesConfig::
/// PurchaseBase and its classes), which live above this folder: they are
/// taken as their polymorphic base and anything else is refused.
class PurchasesManager {
public:
    using Callback = std::function<void(bool)>;

    /// Starts the store; called once after the first menu scene has loaded.
    static void Initialize();
    /// Whether Initialize ran in this run.
    static bool InitializeRequested();
    /// Whether the store answered ready.
    static bool IsStoreReady();

    /// Buys `purchase` (a purchases-config product); `callback` hears once
    /// whether it was bought.
    static void MakePurchase(const PolymorphicRecord& purchase, Callback callback);
    /// The same; gems taken for a gem product fly out from `gemsFlyPoint`.
    static void MakePurchase(const PolymorphicRecord& purchase, Vector3 gemsFlyPoint, Callback callback);
    /// The store purchase of a store id (the prefix and the product's id),
    /// under the loading popup; a failure shows the purchase-failed box.
    static void MakePurchase(const std::string& purchaseID, Callback callback);
    /// What a bought subscription switches on.
    static void IAPurchaseSuccesfull(const PolymorphicRecord& purchase);
    /// Raises the subscriptions' update event.
    static void UpdateSubscriptions();

    /// Asks the store to report again the purchases not yet confirmed (the
    /// settings' restore button); each is granted at most once.
    static void RestorePurchases();
    /// How many restores were asked for since start-up.
    static int RestorePurchasesRequests();

    /// Whether a no-ads period is running: the game clock minus the stored
    /// purchase time is below the configured no-ads duration.
    static bool IsNoAdsPurchased();
    /// Starts the no-ads period (a NoAds reward); nothing while one runs.
    static void PurchaseNOADS();

    /// The store knows the product and sells it now.
    static bool IsPurchaseAvailable(const PolymorphicRecord& purchase);
    /// The store's price text; empty when the store does not know the product.
    static std::string GetPurchaseCost(const PolymorphicRecord& purchase);
    /// Always empty: the price text carries the currency.
    static std::string GetPurchaseCurrencyCode(const PolymorphicRecord& purchase);
    /// The config's own price text.
    static std::string GetFakePurchaseCost(const PolymorphicRecord& purchase);
    /// The amount the product gives: a daily offer's scaled by the current
    /// castle's factor (halves to even), any other its own count.
    static int GetPurchaseCount(const PolymorphicRecord& purchase);

    /// A debug line with the purchases' prefix.
    static void PurchaseLog(const std::string& log);
};

}  // namespace Vantu::Managers
