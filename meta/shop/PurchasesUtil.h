#pragma once
#include "meta/config/PurchasesConfig.h"

#include <string>
#include <vector>

namespace Vantu::Managers {

/// The whole catalogue of the purchases config, in field order: the shop
/// groups' products, the VIP subscription, the spells offer, the empty
/// purchases and the PvP tickets product.
class PurchasesUtil {
public:
    using PurchaseBase = PurchasesConfig::PurchaseBase;

    /// Built anew from the config in force at each call (a test or the
    /// debug screen may replace it, so pointers into an older one are never kept).
    static std::vector<const PurchaseBase*> GetAllProducts();
    static std::vector<const PurchaseBase*> GetAllProducts(const PurchasesConfig& config);
    /// The first catalogue product whose store id is `productCode`.
    static bool TryGetProduct(const std::string& productCode, const PurchaseBase*& result);
};

}  // namespace Vantu::Managers
