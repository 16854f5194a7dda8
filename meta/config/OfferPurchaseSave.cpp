// The offer's timers read against its save and the game clock; apart from
// the rest of the offer so that only callers of these need the clock.
#include "meta/config/PurchasesConfig.h"

#include "core/app/TimesManager.h"

std::int64_t PurchasesConfig::OfferPurchase::GetAvailableTime(const Vantu::OffersStorage::OfferSave& save) const {
    return GetAvailableTime(save.Active, save.StartTime, Vantu::Managers::TimesManager::TotalSecondsNow());
}

bool PurchasesConfig::OfferPurchase::IsCooldownEnded(const Vantu::OffersStorage::OfferSave& save) const {
    return IsCooldownEnded(save.StartTime, Vantu::Managers::TimesManager::TotalSecondsNow());
}

Vantu::OffersStorage::OfferSave& PurchasesConfig::OfferPurchase::GetOfferSave() const {
    std::vector<Vantu::OffersStorage::OfferSave>& saves = Vantu::OffersStorage::Data().OfferSaves;
    const std::string id = PurchaseID();
    for (Vantu::OffersStorage::OfferSave& save : saves) {
        if (save.PurchaseId == id) return save;
    }
    return saves.emplace_back(id);
}
