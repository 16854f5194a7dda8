/*
 * Checks that an offer looks up its saved entry by full store id and adds one when none matches.
 */
#include "tests/meta/shop/PurchasesWorld.h"

#include "core/storage/OffersStorage.h"

#include <gtest/gtest.h>

namespace Vantu::Testing {
namespace {

class OfferSaveTest : public PurchasesWorld {};

TEST_F(OfferSaveTest, AnOfferFindsItsEntryByStoreIdAndMakesItOnce) {
    P::OfferPurchase offer;
    offer._purchaseID = "offer_gems";
    OffersStorage::Data().OfferSaves = {OffersStorage::OfferSave("fenwa.other")};

    OffersStorage::OfferSave& made = offer.GetOfferSave();
    EXPECT_EQ(made.PurchaseId, "fenwa.offer_gems");
    EXPECT_FALSE(made.Active);
    made.StartTime = 42;
    // GetOfferSave() gives a reference into the saved list, so the 42 written above is found again
    // by the second lookup.
    EXPECT_EQ(offer.GetOfferSave().StartTime, 42);
    EXPECT_EQ(OffersStorage::Data().OfferSaves.size(), 2u);
    EXPECT_FALSE(Storages::IsQueued<OffersStorage>()) << "made, not saved";
}

}  // namespace
}  // namespace Vantu::Testing
