/*
 * Works out an offer's timers and its discount against another product. The timer methods take the
 * save's values and the current time as arguments, so they read no clock. The discount path looks
 * up the original product in a catalogue, reads both price texts and turns their ratio into a
 * percentage; a failure on the way gives 100.
 */
#include "meta/config/PurchasesConfig.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/config/Configs.h"
#include "core/util/Debug.h"
#include <engine/text/Format.h>

namespace {

// Nearest whole number, an exact half going to the even neighbour.
double RoundHalfToEven(double value) {
    // Flooring keeps the fraction in 0 to 1 for negative values too: -2.5 gives -3 and 0.5, and
    // the odd -3 then moves up to -2.
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction < 0.5) return down;
    if (fraction > 0.5) return down + 1.0;
    // 2.5 stays at 2, while 3.5 goes to 4.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

// The price text read in the invariant format. "NaN" and "Infinity" parse,
// but no shop price is either, so they count as unreadable too.
std::optional<double> ReadPrice(const PurchasesConfig::PurchaseBase& purchase) {
    std::optional<double> price = ParseDouble(purchase.PurchaseCost);
    if (price.has_value() && std::isfinite(*price)) return price;
    Debug::LogError("Purchases: the price \"" + purchase.PurchaseCost + "\" of " + purchase.PurchaseID() +
                    " is not a number");
    return std::nullopt;
}

constexpr int NO_DISCOUNT_READ = 100;
// Far beyond any shown discount, well inside int: keeps the conversion defined
// for a wildly cheap original price.
constexpr double DISCOUNT_LIMIT = 1.0e6;

}  // namespace

std::int64_t PurchasesConfig::OfferPurchase::GetAvailableTime(bool saveActive, std::int64_t saveStartTime,
                                                              std::int64_t now) const {
    // Only a negative duration is unlimited; 0 is a real duration that is already used up.
    if (AvailableTime < 0) return UNLIMITED_TIME;
    // Goes below 0 once the time is up: start 1000, duration 86400 and now 90000 give -2600.
    if (saveActive) return saveStartTime + AvailableTime - now;
    return AvailableTime;
}

bool PurchasesConfig::OfferPurchase::IsCooldownEnded(std::int64_t saveStartTime, std::int64_t now) const {
    // Strict, so the cooldown still holds in the second it runs out: start 1000 with 259200 ends
    // at 260201.
    return saveStartTime + CooldownTime < now;
}

const PurchasesConfig::PurchaseBase* PurchasesConfig::OfferPurchase::GetOriginalPricePurchase(
    const PurchasesConfig& catalogue) {
    // Cleared first, so that an empty id does not return the product of an earlier call. The
    // pointer refers into the catalogue and is valid only while its product lists stay unchanged.
    _originalPricePurchase = nullptr;
    if (!_originalPricePurchaseId.empty()) {
        catalogue.TryGetProduct(std::string(PurchasesIdPrefix) + _originalPricePurchaseId, _originalPricePurchase);
    }
    return _originalPricePurchase;
}

const PurchasesConfig::PurchaseBase* PurchasesConfig::OfferPurchase::GetOriginalPricePurchase() {
    const PurchasesConfig* catalogue = Vantu::Configs::Get<PurchasesConfig>();
    if (catalogue == nullptr) {
        _originalPricePurchase = nullptr;
        return nullptr;
    }
    return GetOriginalPricePurchase(*catalogue);
}

int PurchasesConfig::OfferPurchase::GetSaleDiscount(const PurchasesConfig& catalogue) {
    return SaleDiscount(*this, GetOriginalPricePurchase(catalogue));
}

int PurchasesConfig::OfferPurchase::GetSaleDiscount() { return SaleDiscount(*this, GetOriginalPricePurchase()); }

int PurchasesConfig::OfferPurchase::SaleDiscount(const PurchaseBase& offer, const PurchaseBase* original) {
    // A free offer against a priced original also gives 100, so the result alone does not tell the
    // cases apart.
    if (original == nullptr) return NO_DISCOUNT_READ;
    const std::optional<double> price = ReadPrice(offer);
    const std::optional<double> originalPrice = ReadPrice(*original);
    if (!price.has_value() || !originalPrice.has_value()) return NO_DISCOUNT_READ;
    // Must come before the division: 0 / 0 would be NaN, which the clamp lets through to the int
    // conversion.
    if (*originalPrice == 0.0) {
        Debug::LogError("Purchases: the original price of " + offer.PurchaseID() + " (" + original->PurchaseID() +
                        ") is 0");
        return NO_DISCOUNT_READ;
    }
    const double percent = std::clamp((1.0 - *price / *originalPrice) * 100.0, -DISCOUNT_LIMIT, DISCOUNT_LIMIT);
    const int rounded = static_cast<int>(RoundHalfToEven(percent));
    // Integer division drops towards zero: 4.99 against 7.99 is 37.5 percent, rounded to 38, then
    // cut to 35. A dearer offer is negative, and -23 becomes -20.
    return rounded / 5 * 5;
}
