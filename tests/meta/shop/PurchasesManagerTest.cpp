// Buying by how a product is paid, the store's answers, non-consumables,
// no-ads and the shown amount.
#include "tests/meta/shop/PurchasesWorld.h"

#include "core/app/TimesManager.h"
#include "core/services/ui/IUIController.h"
#include "meta/shop/PurchasesUtil.h"
#include "tests/support/UIControllerFake.h"
#include "ui/popups/UniformLoadscreenUI.h"

#include <engine/core/GameObject.h>

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace Vantu::Testing {
namespace {

class PurchasesManagerTest : public PurchasesWorld {};

// At a price of 30, 100 gems become 70, while 20 gems are too few, so the answer is false and
// nothing is taken. A price that does not read as a whole number is refused even with 1000 gems,
// and so is a negative one. For a valid coin price and for a free product the answer is true
// without any gems, because the screen does the rest.
TEST_F(PurchasesManagerTest, WalletPricesAreTakenOnlyWhenTheyReadAsWholeNumbers) {
    struct Case {
        const char* product;
        int gemsHeld;
        bool answer;
        int gemsAfter;
        const char* error;  // an expected error, or null
    };
    const Case cases[] = {
        {"coins_500", 100, true, 70, nullptr},
        {"coins_500", 20, false, 20, nullptr},
        {"coins_dear", 100, false, 100, nullptr},  // "150": unaffordable, nothing taken
        {"coins_bad", 1000, false, 1000, "the price \"thirty\" of fenwa.coins_bad is not a whole number"},
        {"coins_neg", 1000, false, 1000, "the price \"-30\" of fenwa.coins_neg is not a whole number"},
        {"cards_coins", 0, true, 0, nullptr},  // the screen takes the coins
        {"cards_bad", 0, false, 0, "the price \"5OO\" of fenwa.cards_bad is not a whole number"},
        {"coins_free", 0, true, 0, nullptr},  // the screen shows the advertisement
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        if (c.error != nullptr) ExpectErrorContaining(c.error);
        GameStorage::Data().Gems = c.gemsHeld;
        answers.clear();
        // The whole list is compared, so a wallet purchase must answer exactly once and before
        // Buy() returns.
        EXPECT_EQ(Buy(c.product), std::vector<bool>{c.answer});
        EXPECT_EQ(Gems(), c.gemsAfter);
        if (c.error != nullptr) {
            EXPECT_TRUE(log().Contains(c.error));
        }
    }
    EXPECT_EQ(store.calls, std::vector<std::string>{"Initialize"}) << "wallet products never reach the store";
}

TEST_F(PurchasesManagerTest, WhileTheStoreIsNotReadyStorePurchasesFailAndPricesAreEmpty) {
    EXPECT_FALSE(PurchasesManager::IsStoreReady());
    EXPECT_FALSE(PurchasesManager::IsPurchaseAvailable(Product("gems_80")));
    EXPECT_EQ(PurchasesManager::GetPurchaseCost(Product("gems_80")), "");
    EXPECT_EQ(Buy("gems_80"), std::vector<bool>{false});
    // The one call is from start-up: the purchase is refused before it reaches the store.
    EXPECT_EQ(store.calls, std::vector<std::string>{"Initialize"});
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(bought.empty());
}

TEST_F(PurchasesManagerTest, TheStoreRegistersTheConfiguredIdsAndAnswersItsPrices) {
    EXPECT_EQ(store.registered, (std::vector<std::string>{GEMS_80, STARTER}));
    store.BecomeReady();
    EXPECT_TRUE(PurchasesManager::IsStoreReady());
    EXPECT_TRUE(PurchasesManager::IsPurchaseAvailable(Product("gems_80")));
    EXPECT_EQ(PurchasesManager::GetPurchaseCost(Product("starter")), "$2.99");
    EXPECT_EQ(PurchasesManager::GetPurchaseCurrencyCode(Product("starter")), "");
    // The fake cost comes without the currency sign that the store's own price text has.
    EXPECT_EQ(PurchasesManager::GetFakePurchaseCost(Product("starter")), "2.99");
    EXPECT_FALSE(PurchasesManager::IsPurchaseAvailable(Product("coins_500"))) << "not a store product";
}

/// A store that, at each confirmation, reads what the save folder holds.
class CheckingStore : public ScriptedAppStore {
public:
    // Reads the file before passing the call on, so the recorded text is what a crash at the
    // moment of confirmation would leave behind.
    void Confirm(const std::string& transactionId) override {
        std::string text;
        FileSystem::ReadAllText(Storages::PathOf("ShopStorage"), text);
        shopFileAtConfirm.push_back(text);
        ScriptedAppStore::Confirm(transactionId);
    }
    std::vector<std::string> shopFileAtConfirm;
};

// The order is charge, grant, write, confirm. Were the confirmation sent before the write, a crash
// in between could lose a paid purchase, because the store would no longer report it.
TEST_F(PurchasesManagerTest, ABoughtPackIsGrantedOnceAndConfirmedOnlyAfterItsGrantIsWritten) {
    CheckingStore checking;
    checking.products = store.products;
    // SetUp() started the app on the plain store, so it is started again on the checking one.
    Restart(false, &checking);
    checking.BecomeReady();

    Buy("gems_80");
    EXPECT_TRUE(answers.empty()) << "the store has not answered yet";
    EXPECT_EQ(checking.inFlight, std::vector<std::string>{GEMS_80});
    const StoreTransaction charged = checking.Charge(GEMS_80);

    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Gems(), 80);
    EXPECT_TRUE(checking.unconfirmed.empty());
    ASSERT_EQ(checking.shopFileAtConfirm.size(), 1u);
    EXPECT_NE(checking.shopFileAtConfirm[0].find(charged.transactionId), std::string::npos)
        << "the grant is on disk before the store forgets the purchase";
    EXPECT_TRUE(ShopStorage::Data().HasPurchase(GEMS_80));
    // checking is a local and is destroyed at the end of this test, before TearDown() runs, so
    // AppStore must not keep pointing at it.
    AppStore::SetInstance(nullptr);
}

// The two failures run one after the other in the same world, so the second already shows that the
// first freed the product for another try.
TEST_F(PurchasesManagerTest, ACancelledOrFailedPurchaseGrantsNothing) {
    store.BecomeReady();
    for (StorePurchaseFailure failure : {StorePurchaseFailure::Cancelled, StorePurchaseFailure::Failed}) {
        answers.clear();
        Buy("gems_80");
        store.EndWithout(GEMS_80, failure);
        EXPECT_EQ(answers, std::vector<bool>{false});
    }
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(bought.empty());
    EXPECT_TRUE(ShopStorage::Data().Receipts.empty());
    // The queue is free again: a later purchase goes through.
    answers.clear();
    Buy("gems_80");
    store.Charge(GEMS_80);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Gems(), 80);
}

// The refusal answers at once, so its false arrives before the true of the first purchase. One
// charge then grants 80 gems, not 160.
TEST_F(PurchasesManagerTest, ASecondPurchaseOfAProductUnderWayIsRefusedAndTheFirstGoesOn) {
    store.BecomeReady();
    Buy("gems_80");
    Buy("gems_80");
    EXPECT_EQ(answers, std::vector<bool>{false});
    store.Charge(GEMS_80);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(Gems(), 80);
}

TEST_F(PurchasesManagerTest, ABoughtNonConsumableIsGrantedAndNeverSoldAgain) {
    store.BecomeReady();
    Buy("starter");
    store.Charge(STARTER);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(PurchasesManager::IsNoAdsPurchased()) << "its no-ads reward went through the rewards queue";
    EXPECT_EQ(bought, std::vector<std::string>{STARTER});

    Buy("starter");
    // answers is not cleared between the tries, so each refused one adds a false to the list.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(store.inFlight.size(), 0u) << "the store was not asked";
    Restart(true);
    store.BecomeReady();
    Buy("starter");
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Coins(), 500);
}

TEST_F(PurchasesManagerTest, NoAdsKeepsItsFirstStampAndEndsAfterItsDuration) {
    EXPECT_FALSE(PurchasesManager::IsNoAdsPurchased());
    PurchasesManager::PurchaseNOADS();
    const std::int64_t first = ShopStorage::Data().NoAdsPurchaseTime;
    EXPECT_EQ(first, Managers::TimesManager::TotalSecondsNow());
    // With a duration D, the second purchase comes at D - 10. Had it moved the stamp, no-ads would
    // still run 10 seconds later; since it does not, the time is up exactly at D, and at D itself
    // no-ads has ended.
    clock().Advance(NO_ADS_SECONDS - 10);
    PurchasesManager::PurchaseNOADS();
    EXPECT_EQ(ShopStorage::Data().NoAdsPurchaseTime, first);
    EXPECT_TRUE(PurchasesManager::IsNoAdsPurchased());
    clock().Advance(10);
    EXPECT_FALSE(PurchasesManager::IsNoAdsPurchased());
}

// 12.5 lies between two whole numbers and goes to the even one, 12; rounding halves up would give
// 13. The store pack is not scaled by the castle and stays at 80.
TEST_F(PurchasesManagerTest, ADailyOfferShowsItsCountScaledByTheCastleHalvesToEven) {
    EXPECT_EQ(PurchasesManager::GetPurchaseCount(Product("daily")), 12);  // 12.5
    EXPECT_EQ(PurchasesManager::GetPurchaseCount(Product("gems_80")), 80);
}

TEST_F(PurchasesManagerTest, TheCatalogueHoldsTheGroupsThenTheSingleProducts) {
    config->VipMonthlySubscription._purchaseID = "vip";
    config->SpellsOffer._purchaseID = "spells";
    config->PvpTicketsPurchase._purchaseID = "tickets";
    std::vector<std::string> ids;
    for (const P::PurchaseBase* purchase : Managers::PurchasesUtil::GetAllProducts()) ids.push_back(purchase->_purchaseID);
    // Stops the test before ids.end() - 3 below could step in front of the list.
    ASSERT_GE(ids.size(), 4u);
    EXPECT_EQ(ids.front(), "coins_500");
    EXPECT_EQ(std::vector<std::string>(ids.end() - 3, ids.end()), (std::vector<std::string>{"vip", "spells", "tickets"}));
    const P::PurchaseBase* vip = nullptr;
    // The lookup takes the full store id with its prefix, while the config holds the short one. It
    // gives the address of the config's own product, not of a copy.
    EXPECT_TRUE(Managers::PurchasesUtil::TryGetProduct("fenwa.vip", vip));
    EXPECT_EQ(vip, &config->VipMonthlySubscription);
}

}  // namespace
}  // namespace Vantu::Testing

namespace Vantu::Testing {
namespace {

/// Files one loading popup and records what the purchase asks of the UI.
class LoadingUI : public TestSupport::UIControllerFake {
public:
    void EnableControl() override { calls.push_back("enable"); }
    void DisableControl() override { calls.push_back("disable"); }
    std::vector<std::string> calls;
    UI::UniformLoadscreenUI* loading = nullptr;

protected:
    // The loading popup is the only one on file; for other types null comes back, which is how a
    // failed purchase finds no information box.
    UI::PopupUI* FiledPopup(std::type_index type) override {
        return type == typeid(UI::UniformLoadscreenUI) ? loading : nullptr;
    }
    UI::PopupUI* ShowPopupByType(std::type_index type, std::function<void()>) override {
        calls.push_back(type == typeid(UI::UniformLoadscreenUI) ? "show loading" : "show other");
        return FiledPopup(type);
    }
    void HidePopupByType(std::type_index type) override {
        calls.push_back(type == typeid(UI::UniformLoadscreenUI) ? "hide loading" : "hide other");
    }
};

class PurchasesLoadingTest : public PurchasesWorld {
protected:
    void SetUp() override {
        PurchasesWorld::SetUp();
        ui.loading = GameObject::Create("Loading")->AddComponent<UI::UniformLoadscreenUI>();
        Services::Provide<IUIController>(&ui);
    }
    LoadingUI ui;
};

TEST_F(PurchasesLoadingTest, AStorePurchaseBlocksInputUnderTheLoadingPopupUntilItEnds) {
    store.BecomeReady();
    Buy("gems_80");
    // Input is already off while the store is working; the lock and the popup go only when the
    // charge comes in.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"disable", "show loading"}));
    store.Charge(GEMS_80);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"disable", "show loading", "enable", "hide loading"}));
}

TEST_F(PurchasesLoadingTest, AFailedStorePurchaseTurnsTheLoadingPopupIntoTheFailBox) {
    // This world files no information box: the loading popup reports that and goes away.
    ExpectErrorContaining("no information popup to report the failed purchase");
    Buy("gems_80");  // the store never became ready
    EXPECT_EQ(answers, std::vector<bool>{false});
    // There is no "hide loading" here: on failure the purchase gives input back and leaves the
    // popup to deal with the rest itself.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"disable", "show loading", "enable"}));
    EXPECT_TRUE(log().Contains("no information popup to report the failed purchase"));
}

}  // namespace
}  // namespace Vantu::Testing
