#pragma once
// The store catalogue: coin, card-pack, skip-token, gem, starter-pack,
// daily-offer and offer products in their shop groups, the VIP subscription,
// the spells offer, the PvP tickets product and the no-ads duration. Product
// ids in the store are PurchasesIdPrefix followed by each record's id.
// Prices are texts as the store shows them; sprites are names.

#include "core/util/EnumNames.h"
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/config/Config.h"
#include "core/storage/OffersStorage.h"
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"
#include "core/types/MetaTypes.h"

class PurchasesConfig : public Vantu::Configs::Config {
public:
    static constexpr const char* PurchasesIdPrefix = "fenwa.";

    #define VANTU_PURCHASES_CONFIG_COST_TYPE_MEMBERS(X) \
        X(IAP, 0)                                       \
        X(Coins, 1)                                     \
        X(Ads, 2)                                       \
        X(Gems, 3)
    enum class CostType : int { VANTU_PURCHASES_CONFIG_COST_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };
    #define VANTU_PURCHASES_CONFIG_PURCHASE_TYPE_MEMBERS(X) \
        X(Consumable, 0)                                    \
        X(NonConsumable, 1)                                 \
        X(Subscription, 2)
    enum class PurchaseType : int { VANTU_PURCHASES_CONFIG_PURCHASE_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };
    #define VANTU_PURCHASES_CONFIG_SUBSCRIPTION_TYPE_MEMBERS(X) \
        X(VIP, 0)
    enum class SubscriptionType : int { VANTU_PURCHASES_CONFIG_SUBSCRIPTION_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

    struct PurchasesDataReward {
        Vantu::RewardType RewardType = Vantu::RewardType::None;
        int Amount = 0;
        int CustomProperty = 0;
        int AdditiveAmount = 0;

        VANTU_RECORD(RewardType, Amount, CustomProperty, AdditiveAmount)
    };

    /// One product of the store.
    struct PurchaseBase : PolymorphicRecord {
        /// The id without the prefix.
        std::string _purchaseID;
        /// The price as the shop shows it, e.g. "4.99".
        std::string PurchaseCost;
        int PurchaseCount = 0;
        int Tier = -1;
        PurchasesConfig::CostType CostType = PurchasesConfig::CostType::IAP;
        PurchasesConfig::PurchaseType PurchaseType = PurchasesConfig::PurchaseType::Consumable;

        /// The store's product id: the prefix followed by `_purchaseID`.
        std::string PurchaseID() const { return std::string(PurchasesIdPrefix) + _purchaseID; }

        VANTU_FIELDS(PolymorphicRecord, _purchaseID, PurchaseCost, PurchaseCount, Tier, CostType, PurchaseType)
    };

    /// Coins, skip tokens and gems: a count with its pack picture.
    struct PurchaseWithImage : PurchaseBase {
        std::string PackImage;

        VANTU_FIELDS(PurchaseBase, PackImage)
    };
    struct PurchaseCoins : PurchaseWithImage {};
    struct PurchaseSkipits : PurchaseWithImage {};
    struct PurchaseCrystals : PurchaseWithImage {};

    struct PurchaseCardPacks : PurchaseBase {
        int CardPacksTier = 0;
        int CardPacksIndex = 0;
        int CardsInPack = 0;

        VANTU_FIELDS(PurchaseBase, CardPacksTier, CardPacksIndex, CardsInPack)
    };

    struct PurchaseStarterPacks : PurchaseBase {
        /// Localisation key of the pack's name.
        std::string PurchasesNameId;
        std::vector<PurchasesDataReward> Rewards;

        VANTU_FIELDS(PurchaseBase, PurchasesNameId, Rewards)
    };

    struct PurchaseDailyOffers : PurchaseBase {};

    /// A timed offer, shown against the price of another product.
    struct OfferPurchase : PurchaseBase {
        std::string _originalPricePurchaseId;
        /// Found by GetOriginalPricePurchase (looked up again at every call).
        const PurchaseBase* _originalPricePurchase = nullptr;
        int Priority = 0;
        std::string OfferName;
        std::string OfferDescription;
        int BgIndex = 0;
        std::string OfferSprite;
        std::string SmallOfferSprite;
        std::string FirstRewardSprite;
        /// Seconds the offer runs once started; below 0 it never runs out.
        std::int64_t AvailableTime = 86400;
        /// Seconds from its start before it may start again.
        std::int64_t CooldownTime = 259200;
        std::vector<PurchasesDataReward> Rewards;

        /// What "never runs out" reports as the time left.
        static constexpr std::int64_t UNLIMITED_TIME = 99999999999;

        /// Seconds left: unlimited when AvailableTime is below 0, counted
        /// from the start while the offer's save is active, else AvailableTime.
        std::int64_t GetAvailableTime(bool saveActive, std::int64_t saveStartTime, std::int64_t now) const;
        /// Whether the cooldown counted from the save's start is over.
        bool IsCooldownEnded(std::int64_t saveStartTime, std::int64_t now) const;
        /// The same for the offer's save, now being the game clock's.
        std::int64_t GetAvailableTime(const Vantu::OffersStorage::OfferSave& save) const;
        bool IsCooldownEnded(const Vantu::OffersStorage::OfferSave& save) const;
        /// The offer's entry in the offers save, matched by store id; made and
        /// added to the record (not saved) when missing.
        Vantu::OffersStorage::OfferSave& GetOfferSave() const;

        /// The product of `catalogue` whose id is the prefix followed by
        /// `_originalPricePurchaseId` (none for an empty id or no such product).
        const PurchaseBase* GetOriginalPricePurchase(const PurchasesConfig& catalogue);
        /// The same in the PurchasesConfig in force.
        const PurchaseBase* GetOriginalPricePurchase();

        /// The offer's saving against its original-price product, in percent,
        /// cut down to a multiple of 5; 100 without an original product.
        int GetSaleDiscount(const PurchasesConfig& catalogue);
        int GetSaleDiscount();
        /// The discount of `offer` against `original` (null for none). A price
        /// text that does not read as a number, or an original price of 0,
        /// logs an error and gives 100.
        static int SaleDiscount(const PurchaseBase& offer, const PurchaseBase* original);

        VANTU_FIELDS(PurchaseBase, _originalPricePurchaseId, Priority, OfferName, OfferDescription, BgIndex,
                     OfferSprite, SmallOfferSprite, FirstRewardSprite, AvailableTime, CooldownTime, Rewards)
    };

    /// An offer shown within a range of player levels.
    struct LevelProgressionOffer : OfferPurchase {
        Vector2 AvailableLevel;

        VANTU_FIELDS(OfferPurchase, AvailableLevel)
    };

    struct SubscriptionPurchase : PurchaseBase {
        PurchasesConfig::SubscriptionType SubscriptionType = PurchasesConfig::SubscriptionType::VIP;

        VANTU_FIELDS(PurchaseBase, SubscriptionType)
    };

    /// A shop group: its products as base records.
    struct PurchasesGroupBase {
        virtual ~PurchasesGroupBase() = default;
        /// A new list of the group's products, in order.
        virtual std::vector<PurchaseBase*> GetPurchases() = 0;
        virtual std::vector<const PurchaseBase*> GetPurchases() const = 0;
    };

    template <class T> struct PurchasesGroup : PurchasesGroupBase {
        std::vector<T> Purchases;

        std::vector<PurchaseBase*> GetPurchases() override { return Collect<PurchaseBase*>(Purchases); }
        std::vector<const PurchaseBase*> GetPurchases() const override {
            return Collect<const PurchaseBase*>(Purchases);
        }

        VANTU_RECORD(Purchases)

    protected:
        template <class Pointer, class List> static std::vector<Pointer> Collect(List& list) {
            std::vector<Pointer> result;
            result.reserve(list.size());
            for (auto& purchase : list) result.push_back(&purchase);
            return result;
        }
    };

    struct PurchasesGroupCoins : PurchasesGroup<PurchaseCoins> {};
    struct PurchasesGroupCards : PurchasesGroup<PurchaseCardPacks> {};
    struct PurchasesGroupSkipits : PurchasesGroup<PurchaseSkipits> {};
    struct PurchasesGroupGems : PurchasesGroup<PurchaseCrystals> {};
    struct PurchasesGroupStarterPacks : PurchasesGroup<PurchaseStarterPacks> {};
    struct PurchasesGroupDailyOffers : PurchasesGroup<PurchaseDailyOffers> {};

    /// The offers, then the level-progression offers.
    struct PurchasesOffersPurchases : PurchasesGroup<OfferPurchase> {
        std::vector<LevelProgressionOffer> LevelProgressionOffers;

        std::vector<PurchaseBase*> GetPurchases() override;
        std::vector<const PurchaseBase*> GetPurchases() const override;

        VANTU_RECORD(Purchases, LevelProgressionOffers)
    };

    bool ShopEnabled = true;
    PurchasesGroupCoins CoinPurchasesGroup;
    PurchasesGroupCards CardPurchasesGroup;
    PurchasesGroupSkipits SkipitsPurchasesGroup;
    PurchasesGroupGems GemsPurchasesGroup;
    PurchasesGroupStarterPacks StarterPacksPurchasesGroup;
    PurchasesGroupDailyOffers DailyOffersPurchasesGroup;
    PurchasesOffersPurchases PurchasesOffersPurchasesGroup;
    Vantu::MortalEntityType FirstDailyOfferUnit = Vantu::MortalEntityType::None;
    SubscriptionPurchase VipMonthlySubscription;
    OfferPurchase SpellsOffer;
    /// Not read.
    PurchasesGroup<PurchaseBase> EmptyPurchases;
    PurchaseBase PvpTicketsPurchase;
    /// Seconds.
    std::int64_t NoAdsDuration = 0;
    std::vector<std::string> AllIAPsCodes;

    /// The seven shop groups, in field order.
    std::vector<const PurchasesGroupBase*> Groups() const;
    /// The first product of the shop groups whose PurchaseID is `productCode`.
    bool TryGetProduct(const std::string& productCode, const PurchaseBase*& result) const;

    VANTU_FIELDS(Vantu::Configs::Config, ShopEnabled, CoinPurchasesGroup, CardPurchasesGroup, SkipitsPurchasesGroup,
                 GemsPurchasesGroup, StarterPacksPurchasesGroup, DailyOffersPurchasesGroup,
                 PurchasesOffersPurchasesGroup, FirstDailyOfferUnit, VipMonthlySubscription, SpellsOffer,
                 EmptyPurchases, PvpTicketsPurchase, NoAdsDuration, AllIAPsCodes)
};

template <> struct EnumNames<PurchasesConfig::CostType> {
    static constexpr auto entries =
        VANTU_ENUM_NAME_TABLE(PurchasesConfig::CostType, VANTU_PURCHASES_CONFIG_COST_TYPE_MEMBERS);
};
#undef VANTU_PURCHASES_CONFIG_COST_TYPE_MEMBERS
template <> struct EnumNames<PurchasesConfig::PurchaseType> {
    static constexpr auto entries =
        VANTU_ENUM_NAME_TABLE(PurchasesConfig::PurchaseType, VANTU_PURCHASES_CONFIG_PURCHASE_TYPE_MEMBERS);
};
#undef VANTU_PURCHASES_CONFIG_PURCHASE_TYPE_MEMBERS
template <> struct EnumNames<PurchasesConfig::SubscriptionType> {
    static constexpr auto entries =
        VANTU_ENUM_NAME_TABLE(PurchasesConfig::SubscriptionType, VANTU_PURCHASES_CONFIG_SUBSCRIPTION_TYPE_MEMBERS);
};
#undef VANTU_PURCHASES_CONFIG_SUBSCRIPTION_TYPE_MEMBERS
