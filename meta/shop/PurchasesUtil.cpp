/*
 * Flattens the products of the purchases config into one list and finds a product in it by store
 * id. The lists hold pointers into the config, not copies, so they are valid only as long as that
 * config lives.
 */
#include "meta/shop/PurchasesUtil.h"

#include "core/config/Configs.h"

namespace Vantu::Managers {

std::vector<const PurchasesUtil::PurchaseBase*> PurchasesUtil::GetAllProducts(const PurchasesConfig& config) {
    std::vector<const PurchaseBase*> products;
    for (const PurchasesConfig::PurchasesGroupBase* group : config.Groups()) {
        for (const PurchaseBase* purchase : group->GetPurchases()) products.push_back(purchase);
    }
    products.push_back(&config.VipMonthlySubscription);
    products.push_back(&config.SpellsOffer);
    for (const PurchaseBase* purchase : config.EmptyPurchases.GetPurchases()) products.push_back(purchase);
    products.push_back(&config.PvpTicketsPurchase);
    return products;
}

std::vector<const PurchasesUtil::PurchaseBase*> PurchasesUtil::GetAllProducts() {
    const auto* config = Configs::Get<PurchasesConfig>();
    return config != nullptr ? GetAllProducts(*config) : std::vector<const PurchaseBase*>{};
}

bool PurchasesUtil::TryGetProduct(const std::string& productCode, const PurchaseBase*& result) {
    // With no config loaded the list is empty, so the search fails and result is null. Where two
    // products share an id, the earlier in list order wins.
    for (const PurchaseBase* purchase : GetAllProducts()) {
        if (purchase->PurchaseID() == productCode) {
            result = purchase;
            return true;
        }
    }
    result = nullptr;
    return false;
}

}  // namespace Vantu::Managers
