/*
 * Lets the differently typed shop groups be walked as one catalogue of base-record pointers. The
 * lookup asks each group for its list and compares full store ids; the pointers lead to the
 * config's own records.
 */
#include "meta/config/PurchasesConfig.h"

std::vector<PurchasesConfig::PurchaseBase*> PurchasesConfig::PurchasesOffersPurchases::GetPurchases() {
    std::vector<PurchaseBase*> result = Collect<PurchaseBase*>(Purchases);
    // Collect covers only the plain offers, so the second list is appended by hand, here and in
    // the const overload.
    for (LevelProgressionOffer& offer : LevelProgressionOffers) result.push_back(&offer);
    return result;
}

std::vector<const PurchasesConfig::PurchaseBase*> PurchasesConfig::PurchasesOffersPurchases::GetPurchases() const {
    std::vector<const PurchaseBase*> result = Collect<const PurchaseBase*>(Purchases);
    for (const LevelProgressionOffer& offer : LevelProgressionOffers) result.push_back(&offer);
    return result;
}

std::vector<const PurchasesConfig::PurchasesGroupBase*> PurchasesConfig::Groups() const {
    // This order decides which product wins when two share an id.
    return {&CoinPurchasesGroup,         &CardPurchasesGroup,        &SkipitsPurchasesGroup,
            &GemsPurchasesGroup,         &StarterPacksPurchasesGroup, &DailyOffersPurchasesGroup,
            &PurchasesOffersPurchasesGroup};
}

bool PurchasesConfig::TryGetProduct(const std::string& productCode, const PurchaseBase*& result) const {
    for (const PurchasesGroupBase* group : Groups()) {
        for (const PurchaseBase* purchase : group->GetPurchases()) {
            // The code must carry the prefix, since PurchaseID() adds it.
            if (purchase->PurchaseID() == productCode) {
                result = purchase;
                return true;
            }
        }
    }
    result = nullptr;
    return false;
}
