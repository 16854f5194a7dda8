/*
 * Covers the shop catalogue from record to price: how product ids are built, how groups list and
 * find their products, how an offer derives its discount from another product, and how offer times
 * run. An offer holds only the id of its full-price product, so a discount first searches a
 * catalogue, then reads both price texts. Most calls take the catalogue as an argument; the last
 * test leaves it out and relies on the one installed globally. Failures end in a defined value,
 * with an error logged only where a price cannot be used.
 */
#include "meta/config/PurchasesConfig.h"

#include "core/config/Configs.h"
#include "meta/config/MetaConfigTypes.h"
#include "core/config/remote/RemoteTypes.h"
#include "core/config/remote/RemoteVersionConfigs.h"

#include "tests/support/ScenarioTest.h"

#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Offer = PurchasesConfig::OfferPurchase;

PurchasesConfig::PurchaseCoins Coins(std::string id, std::string cost) {
    PurchasesConfig::PurchaseCoins coins;
    coins._purchaseID = std::move(id);
    coins.PurchaseCost = std::move(cost);
    return coins;
}

// The original id is given without the product prefix, the way the record it refers to stores its
// own id.
Offer MakeOffer(std::string id, std::string cost, std::string originalId) {
    Offer offer;
    offer._purchaseID = std::move(id);
    offer.PurchaseCost = std::move(cost);
    offer._originalPricePurchaseId = std::move(originalId);
    return offer;
}

// Adds nothing to ScenarioTest; it is for tests that expect logged errors or install configs
// globally.
class PurchasesConfigTest : public ScenarioTest {};

}  // namespace

TEST(PurchasesConfig, ProductIdIsThePrefixFollowedByTheRecordsId) {
    EXPECT_EQ(Coins("coins_small", "0.99").PurchaseID(), "fenwa.coins_small");
    // An empty id is not rejected: the result is then the bare prefix.
    EXPECT_EQ(PurchasesConfig::PurchaseBase{}.PurchaseID(), "fenwa.");
}

TEST(PurchasesConfig, NewRecordsStartWithTheirDefaults) {
    const PurchasesConfig::PurchaseCardPacks pack;
    EXPECT_EQ(pack.Tier, -1);
    const PurchasesConfig::LevelProgressionOffer offer;
    EXPECT_EQ(offer.Tier, -1);
    // Times are in seconds: an offer lasts one day and then rests for three, 3 * 86400 = 259200.
    EXPECT_EQ(offer.AvailableTime, 86400);
    EXPECT_EQ(offer.CooldownTime, 259200);
    EXPECT_TRUE(PurchasesConfig{}.ShopEnabled);
}

TEST(PurchasesConfig, OffersGroupListsPlainOffersFirstAndTheReturnedListIsACopy) {
    PurchasesConfig::PurchasesOffersPurchases group;
    group.Purchases = {MakeOffer("a", "1", ""), MakeOffer("b", "1", "")};
    PurchasesConfig::LevelProgressionOffer levelOffer;
    levelOffer._purchaseID = "level";
    group.LevelProgressionOffers = {levelOffer};

    std::vector<PurchasesConfig::PurchaseBase*> listed = group.GetPurchases();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->_purchaseID, "a");
    EXPECT_EQ(listed[1]->_purchaseID, "b");
    EXPECT_EQ(listed[2]->_purchaseID, "level");

    // Emptying the returned list and putting a null in it must leave the group and its next
    // listing as they were.
    listed.clear();
    listed.push_back(nullptr);
    EXPECT_EQ(group.Purchases.size(), 2u);
    EXPECT_EQ(group.LevelProgressionOffers.size(), 1u);
    EXPECT_EQ(group.GetPurchases().size(), 3u);
}

TEST(PurchasesConfig, TryGetProductSearchesEveryShopGroupByFullId) {
    PurchasesConfig config;
    config.CoinPurchasesGroup.Purchases = {Coins("coins", "0.99")};
    config.PurchasesOffersPurchasesGroup.LevelProgressionOffers.resize(1);
    config.PurchasesOffersPurchasesGroup.LevelProgressionOffers[0]._purchaseID = "late";
    config.SpellsOffer._purchaseID = "spells";  // not in a shop group

    const PurchasesConfig::PurchaseBase* found = nullptr;
    EXPECT_TRUE(config.TryGetProduct("fenwa.coins", found));
    // The address is compared, not the content: the look-up hands out the catalogue's own record,
    // so the pointer lasts only while that list is not resized.
    EXPECT_EQ(found, &config.CoinPurchasesGroup.Purchases[0]);
    EXPECT_TRUE(config.TryGetProduct("fenwa.late", found));
    EXPECT_EQ(found, &config.PurchasesOffersPurchasesGroup.LevelProgressionOffers[0]);
    // The bare id "coins" fails because the prefix is part of the code, and the spells offer fails
    // because no group holds it.
    for (const char* code : {"coins", "fenwa.spells", "fenwa.unknown", ""}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(config.TryGetProduct(code, found));
        // The pointer still held the last hit when the loop began, so this shows that a miss
        // resets it.
        EXPECT_EQ(found, nullptr);
    }
}

TEST(PurchasesConfig, OriginalPriceProductIsLookedUpAgainAtEveryCall) {
    PurchasesConfig config;
    config.GemsPurchasesGroup.Purchases.resize(1);
    config.GemsPurchasesGroup.Purchases[0]._purchaseID = "gems_big";

    Offer offer = MakeOffer("offer", "4.99", "gems_big");
    EXPECT_EQ(offer.GetOriginalPricePurchase(config), &config.GemsPurchasesGroup.Purchases[0]);
    // The result is also written to the offer, but each call overwrites it. A changed id is
    // therefore never answered with the earlier product, and a miss clears the field.
    EXPECT_EQ(offer._originalPricePurchase, &config.GemsPurchasesGroup.Purchases[0]);

    offer._originalPricePurchaseId = "missing";
    EXPECT_EQ(offer.GetOriginalPricePurchase(config), nullptr);
    EXPECT_EQ(offer._originalPricePurchase, nullptr);
    offer._originalPricePurchaseId = "";
    EXPECT_EQ(offer.GetOriginalPricePurchase(config), nullptr);
}

TEST(PurchasesConfig, SaleDiscountRoundsAndCutsToAMultipleOfFive) {
    struct Case {
        const char* price;
        const char* original;
        int percent;
    };
    // The discount is 1 - price / original in percent: 4.99 of 9.99 leaves 50.05, which becomes
    // 50, and 1.99 of 19.99 leaves 90.04, which becomes 90. A dearer offer goes below zero instead
    // of stopping there: 19.99 of 9.99 gives about -100. Spaces around a number and an exponent
    // are accepted.
    for (const Case& c : {Case{"4.99", "9.99", 50}, Case{"2.99", "9.99", 70}, Case{"0", "9.99", 100},
                          Case{"9.99", "9.99", 0}, Case{"7.49", "9.99", 25}, Case{" 1.99 ", "19.99", 90},
                          Case{"19.99", "9.99", -100}, Case{"1e1", "20", 50}}) {
        SCOPED_TRACE(std::string(c.price) + " of " + c.original);
        PurchasesConfig config;
        config.CoinPurchasesGroup.Purchases = {Coins("full", c.original)};
        Offer offer = MakeOffer("offer", c.price, "full");
        EXPECT_EQ(offer.GetSaleDiscount(config), c.percent);
    }
}

TEST(PurchasesConfig, SaleDiscountWithoutAnOriginalProductIsAHundredSilently) {
    PurchasesConfig config;
    Offer unknown = MakeOffer("offer", "4.99", "missing");
    // The price text is no number, yet nothing is logged: without an original product the answer
    // is settled before any price is read.
    Offer none = MakeOffer("offer", "not a price", "");
    LogCapture log;
    EXPECT_EQ(unknown.GetSaleDiscount(config), 100);
    EXPECT_EQ(none.GetSaleDiscount(config), 100);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(PurchasesConfigTest, SaleDiscountOfAnUnreadablePriceOrAFreeOriginalIsAHundredAndLogged) {
    // The texts are read in the invariant format whatever the device's locale:
    // a decimal comma is not a number here.
    struct Case {
        const char* price;
        const char* original;
        const char* logged;
    };
    // The third column is the part of the message that names the culprit: the unreadable text in
    // quotes, or the zero original. NaN and Infinity count as unreadable although many number
    // parsers accept them. A free original is refused even for a free offer, since the division
    // has no meaning.
    for (const Case& c : {Case{"4,99", "9.99", "\"4,99\""}, Case{"4.99", "", "\"\""},
                          Case{"$4.99", "9.99", "\"$4.99\""}, Case{"4.99", "NaN", "\"NaN\""},
                          Case{"Infinity", "9.99", "\"Infinity\""}, Case{"4.99", "0", "is 0"},
                          Case{"0", "0.00", "is 0"}}) {
        SCOPED_TRACE(std::string(c.price) + " of " + c.original);
        ExpectErrorContaining(c.logged);
        PurchasesConfig config;
        config.CoinPurchasesGroup.Purchases = {Coins("full", c.original)};
        Offer offer = MakeOffer("offer", c.price, "full");
        // The log is shared by all rounds, so it is emptied to let the count below cover this one
        // call.
        log().Clear();
        EXPECT_EQ(offer.GetSaleDiscount(config), 100);
        ASSERT_EQ(log().errors().size(), 1u);
        EXPECT_NE(log().errors()[0].message.find(c.logged), std::string::npos) << log().errors()[0].message;
    }
}

TEST(PurchasesConfig, SaleDiscountStaysDefinedForAVeryCheapOriginal) {
    PurchasesConfig config;
    config.CoinPurchasesGroup.Purchases = {Coins("full", "1e-30")};
    Offer offer = MakeOffer("offer", "1e30", "full");
    // The price is 1e60 times the original, far beyond both float and int, so the result must be
    // limited before it becomes an int. Only its sign and its multiple of five are fixed here, not
    // the exact limit.
    const int percent = offer.GetSaleDiscount(config);
    EXPECT_LT(percent, 0);
    EXPECT_EQ(percent % 5, 0);
}

TEST(PurchasesConfig, OfferTimeLeft) {
    struct Case {
        std::int64_t availableTime;
        bool active;
        std::int64_t startTime;
        std::int64_t now;
        std::int64_t left;
    };
    // A duration of -1 means no limit and gives a fixed large number whether the offer runs or
    // not. A running offer has start + duration - now left, so 1000 + 86400 - 1600 = 85800, and it
    // may go negative once over: 1000 + 86400 - 90000 = -2600. An offer not running reports its
    // full duration.
    for (const Case& c : {Case{-1, true, 100, 200, 99999999999}, Case{-1, false, -1, 200, 99999999999},
                          Case{86400, true, 1000, 1600, 85800}, Case{86400, true, 1000, 90000, -2600},
                          Case{86400, false, 1000, 1600, 86400}, Case{0, true, 1000, 1000, 0}}) {
        SCOPED_TRACE(std::to_string(c.availableTime) + (c.active ? " active" : " inactive"));
        Offer offer;
        offer.AvailableTime = c.availableTime;
        EXPECT_EQ(offer.GetAvailableTime(c.active, c.startTime, c.now), c.left);
    }
}

TEST(PurchasesConfig, CooldownEndsOnlyAfterItsLastSecond) {
    Offer offer;
    offer.CooldownTime = 100;
    EXPECT_FALSE(offer.IsCooldownEnded(1000, 1099));
    // The cooldown's end, 1000 + 100 = 1100, still counts as part of it.
    EXPECT_FALSE(offer.IsCooldownEnded(1000, 1100));
    EXPECT_TRUE(offer.IsCooldownEnded(1000, 1101));
}

TEST(PurchasesConfig, ReadsGroupsAndEnumerationsByNameFromData) {
    PurchasesConfig config;
    const char* json = R"({
        "CoinPurchasesGroup": {"Purchases": [{"_purchaseID": "c1", "PurchaseCost": "0.99", "CostType": "IAP",
                                              "PackImage": "Shop/Coins1"}]},
        "PurchasesOffersPurchasesGroup": {
            "Purchases": [{"_purchaseID": "o1", "CostType": "Gems", "PurchaseType": "NonConsumable"}],
            "LevelProgressionOffers": [{"_purchaseID": "lp1", "AvailableLevel": [5, 12], "AvailableTime": -1}]},
        "VipMonthlySubscription": {"_purchaseID": "vip", "PurchaseType": "Subscription", "SubscriptionType": "VIP"},
        "NoAdsDuration": 2592000
    })";
    std::string error;
    ASSERT_TRUE(FromJson(json, config, &error)) << error;
    ASSERT_EQ(config.CoinPurchasesGroup.Purchases.size(), 1u);
    EXPECT_EQ(config.CoinPurchasesGroup.Purchases[0].PackImage, "Shop/Coins1");
    // The data names no tier, so the default must survive reading; the same holds for the cooldown
    // further down.
    EXPECT_EQ(config.CoinPurchasesGroup.Purchases[0].Tier, -1);
    const auto listed = config.PurchasesOffersPurchasesGroup.GetPurchases();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->CostType, PurchasesConfig::CostType::Gems);
    EXPECT_EQ(listed[0]->PurchaseType, PurchasesConfig::PurchaseType::NonConsumable);
    const auto& levelOffer = config.PurchasesOffersPurchasesGroup.LevelProgressionOffers[0];
    // A list of two numbers in the data fills x and y in order, so y is the second, 12.
    EXPECT_EQ(levelOffer.AvailableLevel.y, 12.0f);
    EXPECT_EQ(levelOffer.AvailableTime, -1);
    EXPECT_EQ(levelOffer.CooldownTime, 259200);
    EXPECT_EQ(config.VipMonthlySubscription.PurchaseType, PurchasesConfig::PurchaseType::Subscription);
    EXPECT_EQ(config.NoAdsDuration, 2592000);
}

TEST_F(PurchasesConfigTest, OffersLookTheirOriginalUpInTheCatalogueInForce) {
    Vantu::Remote::RegisterRemoteTypes();
    Vantu::Configs::RegisterMetaConfigTypes();
    auto registry = ScriptableObject::CreateInstance<Vantu::Remote::RemoteVersionConfigs>();
    auto catalogue = ScriptableObject::CreateInstance<PurchasesConfig>();
    catalogue->GemsPurchasesGroup.Purchases.resize(1);
    catalogue->GemsPurchasesGroup.Purchases[0]._purchaseID = "gems";
    catalogue->GemsPurchasesGroup.Purchases[0].PurchaseCost = "9.99";
    Vantu::Configs::Set(registry.get());
    Vantu::Configs::Set(catalogue.get());

    Offer offer = MakeOffer("offer", "2.99", "gems");
    // Called without a catalogue, the offer searches the installed one and must return that very
    // record.
    EXPECT_EQ(offer.GetOriginalPricePurchase(), &catalogue->GemsPurchasesGroup.Purchases[0]);
    // 1 - 2.99 / 9.99 is 70.07 percent, cut to 70.
    EXPECT_EQ(offer.GetSaleDiscount(), 70);
}
