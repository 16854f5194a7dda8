/*
 * Decides how a product is paid for and, for store products, how the grant is recorded. A purchase
 * is routed by its cost type: gems are taken from the wallet here, coin and ad products are only
 * approved for the caller, and store products go to the module made by Initialize. That module is
 * handed GrantTransaction, which records the purchase and applies its rewards before it answers
 * whether the write succeeded. Initialize has to come first, since until then store purchases fail
 * and the store's price queries give empty strings.
 */
#include "core/managers/PurchasesManager.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "core/config/CastlesConfig.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/events/VEvent.h"
#include "core/managers/RewardsManager.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"
#include "meta/castle/CastlesManager.h"
#include "meta/config/PurchasesConfig.h"
#include "meta/shop/NuboPurchaseModule.h"
#include "meta/shop/PurchaseRewards.h"
#include "meta/shop/PurchasesUtil.h"
#include "ui/popups/UniformLoadscreenUI.h"

#include <engine/core/StaticSlot.h>
#include <engine/math/Mathf.h>
#include <engine/store/AppStore.h>
#include <engine/text/Format.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace Vantu::Managers {

namespace {

using PurchaseBase = PurchasesConfig::PurchaseBase;

StaticSlot<bool> g_initializeRequested("PurchasesManager.initializeRequested", false);
StaticSlot<int> g_restoreRequests("PurchasesManager.restoreRequests", 0);
StaticSlot<std::unique_ptr<PurchaseModule>> g_module("PurchasesManager.module");

constexpr float GEMS_FLY_OFFSET_FACTOR = 20.0f;

// Callers pass a base record; one of another class is logged and comes back as null, which the
// methods below answer with false, zero, an empty string or no action.
const PurchaseBase* AsProduct(const PolymorphicRecord& record) {
    const auto* purchase = dynamic_cast<const PurchaseBase*>(&record);
    if (purchase == nullptr) Debug::LogError("Purchases: a record that is not a purchases-config product was offered");
    return purchase;
}

// A price paid from the wallet must read as a whole number of at least 0;
// anything else would make the product free or pay the player.
std::optional<int> WalletPrice(const PurchaseBase& purchase) {
    const std::optional<int> price = ParseInt(purchase.PurchaseCost);
    if (price.has_value() && *price >= 0) return price;
    Debug::LogError("Purchases: the price \"" + purchase.PurchaseCost + "\" of " + purchase.PurchaseID() +
                    " is not a whole number; the purchase is refused");
    return std::nullopt;
}

// The shop record written now, not at the queue's pace: a store purchase is
// confirmed only once its grant is on disk.
bool WriteShopNow() {
    Storages::Save<ShopStorage>();
    Storages::WriteSaveQueue();
    // A record still queued after the flush is taken as one that did not reach the disk.
    return !Storages::IsQueued<ShopStorage>();
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Stores what a charged purchase gives, with its transaction, in one write.
bool GrantTransaction(const StoreTransaction& transaction) {
    ShopStorage::ShopStorageData& shop = ShopStorage::Data();
    // A transaction can come back, for instance when its write failed and it was not confirmed.
    // The id kept in the shop record stops a second grant, yet the write is tried again so that
    // this time the answer can be true.
    if (Contains(shop.GrantedTransactions, transaction.transactionId)) {
        PurchasesManager::PurchaseLog("transaction " + transaction.transactionId + " was granted before");
        return WriteShopNow();
    }
    const PurchaseBase* purchase = nullptr;
    if (!PurchasesUtil::TryGetProduct(transaction.productId, purchase)) {
        Debug::LogError("Purchases: the store charged for " + transaction.productId +
                        ", which the catalogue does not hold; it stays unconfirmed");
        return false;
    }
    // The id stays in the record in memory even if the write below fails, so a later call for the
    // same transaction takes the branch above instead of granting twice.
    shop.GrantedTransactions.push_back(transaction.transactionId);
    shop.PurchaseSave(purchase->PurchaseID());
    const std::vector<GlobalRewardData> rewards =
        PurchaseRewards::Of(*purchase, PurchasesManager::GetPurchaseCount(*purchase));
    if (!rewards.empty()) RewardsManager::ApplyRewards(rewards, nullptr, false);
    // Runs before the write so that a VIP flag set by it lands in the same shop record.
    PurchasesManager::IAPurchaseSuccesfull(*purchase);
    const bool written = WriteShopNow();
    if (!written) Debug::LogError("Purchases: the grant of " + transaction.transactionId + " could not be written");
    PurchasesManager::PurchaseLog("granted " + transaction.productId + " (" + transaction.transactionId + ")");
    // Raised even when the write failed, since the rewards were already applied; only the return
    // value tells the module of the failure.
    Raise(GameEvents::OnItemIAPPurchased, purchase->PurchaseID());
    return written;
}

}  // namespace

void PurchasesManager::Initialize() {
    // A second call would replace the module and lose its state, so later calls return at once.
    if (*g_initializeRequested) return;
    g_initializeRequested = true;
    PurchaseLog("Services initialisation started");
    g_module = std::make_unique<NuboPurchaseModule>(AppStore::Instance(), &GrantTransaction);
    (*g_module)->Init(&PurchasesManager::UpdateSubscriptions);
}

bool PurchasesManager::InitializeRequested() { return *g_initializeRequested; }

bool PurchasesManager::IsStoreReady() { return *g_module != nullptr && (*g_module)->IsReady(); }

void PurchasesManager::MakePurchase(const PolymorphicRecord& purchase, Callback callback) {
    MakePurchase(purchase, Vector3{0.0f, 0.0f, 0.0f}, std::move(callback));
}

// Non-consumables already owned are refused before any payment. The callback is answered before
// this method returns, except for a gem payment that goes through, which waits for the wallet, and
// store products, where it is passed on to the module.
void PurchasesManager::MakePurchase(const PolymorphicRecord& record, Vector3 gemsFlyPoint, Callback callback) {
    auto answer = [&callback](bool result) {
        if (callback) callback(result);
    };
    const PurchaseBase* purchase = AsProduct(record);
    if (purchase == nullptr) return answer(false);
    if (purchase->PurchaseType == PurchasesConfig::PurchaseType::NonConsumable &&
        ShopStorage::Data().HasPurchase(purchase->PurchaseID())) {
        PurchaseLog(purchase->PurchaseID() + " is bought already");
        return answer(false);
    }
    switch (purchase->CostType) {
        case PurchasesConfig::CostType::Gems: {
            const std::optional<int> price = WalletPrice(*purchase);
            IWalletService* wallet = Services::Wallet();
            if (!price.has_value() || wallet == nullptr || !wallet->CanBuy(WalletType::Gems, *price)) {
                return answer(false);
            }
            // Success is reported from the wallet's own callback, which therefore takes a copy of
            // callback: answer holds only a reference to the parameter, and that is gone once this
            // method returns.
            wallet->RemoveAnimatedWallet(
                WalletType::Gems, CurrencyFlowReason::IAP, CurrencyFlowPlace::IAPShop, *price,
                [callback] {
                    if (callback) callback(true);
                },
                gemsFlyPoint, GEMS_FLY_OFFSET_FACTOR, nullptr, 0);
            return;
        }
        case PurchasesConfig::CostType::IAP:
            MakePurchase(purchase->PurchaseID(), std::move(callback));
            return;
        case PurchasesConfig::CostType::Coins:
            // The calling screen takes the coins; a price it cannot read must not reach it.
            return answer(WalletPrice(*purchase).has_value());
        case PurchasesConfig::CostType::Ads:
            return answer(true);
    }
    answer(false);
}

// Shows the load screen and blocks input for the length of a store purchase. The path without a
// module has to run the completion too, because that is what gives control back to the player.
void PurchasesManager::MakePurchase(const std::string& purchaseID, Callback callback) {
    if (IUIController* ui = Services::UI()) {
        ui->DisableControl();
        ui->ShowPopup<UI::UniformLoadscreenUI>();
    }
    auto completion = [purchaseID, callback = std::move(callback)](bool result) {
        PurchaseLog(Format("{0} purchase result = {1}", purchaseID, result ? "True" : "False"));
        // The buyer's callback runs before the load screen is handled, and the UI service is
        // looked up again because the purchase may end much later than it began.
        if (callback) callback(result);
        IUIController* ui = Services::UI();
        if (ui == nullptr) return;
        ui->EnableControl();
        // Only success closes the load screen; on failure control is back and the screen stays up
        // to show its fail box, if it is still open.
        if (result) {
            ui->HidePopup<UI::UniformLoadscreenUI>();
        } else if (auto* loading = ui->GetPopup<UI::UniformLoadscreenUI>()) {
            loading->ShowFailBox();
        }
    };
    if (*g_module == nullptr) return completion(false);
    (*g_module)->InvokePurchase(purchaseID, std::move(completion));
}

void PurchasesManager::IAPurchaseSuccesfull(const PolymorphicRecord& record) {
    const PurchaseBase* purchase = AsProduct(record);
    if (purchase == nullptr || purchase->PurchaseType != PurchasesConfig::PurchaseType::Subscription) return;
    const auto* subscription = dynamic_cast<const PurchasesConfig::SubscriptionPurchase*>(purchase);
    const auto* game = Configs::Get<::GameConfig>();
    // The VIP flag is set directly only under the debug config; in other cases just the update
    // event goes out.
    if (game != nullptr && game->IsDebug && subscription != nullptr &&
        subscription->SubscriptionType == PurchasesConfig::SubscriptionType::VIP) {
        ShopStorage::Data().IsVIPActive = true;
        Storages::Save<ShopStorage>();
    }
    UpdateSubscriptions();
}

void PurchasesManager::UpdateSubscriptions() { Raise(GameEvents::OnSubscriptionsUpdated); }

void PurchasesManager::RestorePurchases() {
    // Counted even when no module exists, so the figure is of requests and not of restores that
    // ran.
    ++*g_restoreRequests;
    if (*g_module != nullptr) {
        (*g_module)->RestorePurchases();
    } else {
        PurchaseLog("RestorePurchases FAIL. Not initialized.");
    }
    PurchaseLog("Invoke restore purchases");
}

int PurchasesManager::RestorePurchasesRequests() { return *g_restoreRequests; }

bool PurchasesManager::IsNoAdsPurchased() {
    const auto* config = Configs::Get<PurchasesConfig>();
    const std::int64_t purchased = ShopStorage::Data().NoAdsPurchaseTime;
    // 0 is "never", whatever the clock reads.
    if (config == nullptr || purchased == 0) return false;
    // With a duration of 86400 and a purchase at 1000, the answer is true up to 87399 and false
    // from 87400, as the comparison is strict.
    return TimesManager::TotalSecondsNow() - purchased < config->NoAdsDuration;
}

void PurchasesManager::PurchaseNOADS() {
    // A running period is neither extended nor restarted; once it has lapsed, a new purchase
    // overwrites the old time.
    if (IsNoAdsPurchased()) return;
    ShopStorage::Data().NoAdsPurchaseTime = TimesManager::TotalSecondsNow();
    Storages::Save<ShopStorage>();
    // STAND-IN: publisher premium switch
    Raise(GameEvents::OnPremiumUpdated);
    PurchaseLog("No Ads purchased!");
}

bool PurchasesManager::IsPurchaseAvailable(const PolymorphicRecord& record) {
    const PurchaseBase* purchase = AsProduct(record);
    return purchase != nullptr && *g_module != nullptr && (*g_module)->IsPurchaseAvailable(*purchase);
}

std::string PurchasesManager::GetPurchaseCost(const PolymorphicRecord& record) {
    const PurchaseBase* purchase = AsProduct(record);
    return purchase != nullptr && *g_module != nullptr ? (*g_module)->GetPurchaseCost(*purchase) : std::string();
}

std::string PurchasesManager::GetPurchaseCurrencyCode(const PolymorphicRecord& record) {
    const PurchaseBase* purchase = AsProduct(record);
    return purchase != nullptr && *g_module != nullptr ? (*g_module)->GetPurchaseCurrencyCode(*purchase)
                                                       : std::string();
}

// The price text comes from the config and not from the store, so it needs no module.
std::string PurchasesManager::GetFakePurchaseCost(const PolymorphicRecord& record) {
    const PurchaseBase* purchase = AsProduct(record);
    return purchase != nullptr ? purchase->PurchaseCost : std::string();
}

int PurchasesManager::GetPurchaseCount(const PolymorphicRecord& record) {
    const PurchaseBase* purchase = AsProduct(record);
    if (purchase == nullptr) return 0;
    // Daily offers alone scale with the current castle: a factor of 1.5 turns a count of 50 into
    // 75. GrantTransaction uses the same figure, so what is granted follows the castle at the time
    // of the grant.
    if (dynamic_cast<const PurchasesConfig::PurchaseDailyOffers*>(purchase) == nullptr) return purchase->PurchaseCount;
    const float factor = CastlesManager::GetCurrentCastleData().Rewards.ShopDailyOffersFactor;
    return Mathf::RoundToInt(factor * static_cast<float>(purchase->PurchaseCount));
}

void PurchasesManager::PurchaseLog(const std::string& log) {
    Debug::Log("<b><color=#00FFFF>Purchases:</color></b> " + log);
}

}  // namespace Vantu::Managers
