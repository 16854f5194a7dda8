#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/storage/GlobalRewardData.h"
#include "core/storage/Storage.h"
#include "core/storage/Storages.h"
#include "core/types/EntityTypes.h"

namespace Vantu {

/// Purchases and the shop: VIP and no-ads state, receipts, today's daily
/// offers and the rewards granted but not yet handed out.
class ShopStorage : public Storage {
public:
    struct Receipt {
        std::string ID;

        VANTU_RECORD(ID)
    };

    struct DailyOfferData {
        std::string PurchaseId;
        bool IsPurchased = false;
        MortalEntityType EntityType = MortalEntityType::None;

        DailyOfferData() = default;
        explicit DailyOfferData(std::string purchaseId) : PurchaseId(std::move(purchaseId)) {}

        VANTU_RECORD(PurchaseId, IsPurchased, EntityType)
    };

    struct ShopStorageData {
        bool IsVIPActive = false;
        bool NoAdsOfferShown = false;
        std::int64_t NoAdsPurchaseTime = 0;
        int LastVIPRewardedDay = 0;
        std::vector<Receipt> Receipts;
        std::vector<DailyOfferData> DailyOfferDatas;
        /// A date-time text the daily-offers manager writes and parses back.
        std::string DailyOfferLastUpdate;
        std::vector<Managers::GlobalRewardData> SavedRewardsQueue;
        /// Every store transaction granted, kept for good: a confirmation the store lost brings it back.
        std::vector<std::string> GrantedTransactions;

        /// Appends a receipt (duplicates allowed).
        void PurchaseSave(const std::string& purchaseId) { Receipts.push_back(Receipt{purchaseId}); }
        bool HasPurchase(const std::string& purchaseId) const {
            for (const Receipt& receipt : Receipts) {
                if (receipt.ID == purchaseId) return true;
            }
            return false;
        }

        VANTU_RECORD(IsVIPActive, NoAdsOfferShown, NoAdsPurchaseTime, LastVIPRewardedDay, Receipts,
                     DailyOfferDatas, DailyOfferLastUpdate, SavedRewardsQueue, GrantedTransactions)
    };

    ShopStorageData data;

    static ShopStorageData& Data() { return Storages::Get<ShopStorage>().data; }

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
