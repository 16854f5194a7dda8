#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/storage/Storage.h"
#include "core/storage/Storages.h"

namespace Vantu {

/// The timed offers' states, the offers bought and the return statistics offers use.
class OffersStorage : public Storage {
public:
    struct OfferSave {
        std::string PurchaseId;
        /// -1: not started.
        std::int64_t StartTime = -1;
        bool Active = false;
        bool PopupShowed = false;

        OfferSave() = default;
        explicit OfferSave(std::string purchaseId) : PurchaseId(std::move(purchaseId)) {}

        VANTU_RECORD(PurchaseId, StartTime, Active, PopupShowed)
    };

    struct OffersStatisticsData {
        /// The day of the month of the last update.
        int LastUpdateDay = 0;
        int UserReturnedDays = 0;

        VANTU_RECORD(LastUpdateDay, UserReturnedDays)
    };

    struct OffersStorageData {
        std::vector<OfferSave> OfferSaves;
        std::vector<std::string> PurchasedOffers;
        /// Stored only.
        int PurchasedSecondSlotOffers = 0;
        OffersStatisticsData StatisticsData;

        VANTU_RECORD(OfferSaves, PurchasedOffers, PurchasedSecondSlotOffers, StatisticsData)
    };

    OffersStorageData data;

    static OffersStorageData& Data() { return Storages::Get<OffersStorage>().data; }

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
