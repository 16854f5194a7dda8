#pragma once
// Ids of the meta game that many headers need: currencies, reward kinds and
// the reason and place of a currency change reported to analytics.

#include "core/util/EnumNames.h"

namespace Vantu {

/// The player's currencies.
enum class WalletType : int {
    Coins = 0,
    Stars = 1,
    Bricks = 2,
    Skipit = 3,
    Cards = 4,
    MissionEnergy = 5,
    RaidPoint = 6,
    PvpTickets = 7,
    Gems = 8,
};

/// What a reward grants. The numbers are stored in saves and configs: the
/// in-level rewards hold every kind in 1..100, the boosters are 51..53.
enum class RewardType : int {
    None = 0,
    Coins = 1,
    CardsPack = 2,
    Bricks = 3,
    Skipit = 4,
    Shield = 5,
    Cards = 6,
    Chest = 7,
    RaidPoint = 8,
    SomeBooster = 50,
    BoosterMeteor = 51,
    BoosterArrows = 52,
    BoosterRage = 53,
    CoinsSmallPack = 101,
    CoinsBigPack = 102,
    UnitUnlock = 200,
    NoAds = 300,
    PvpTickets = 400,
    Gems = 10001,
};

/// Where a currency, cards or a reward changed (reported to analytics).
enum class CurrencyFlowPlace : int {
    DailyOffer = 0,
    Inventory = 1,
    Invasion = 2,
    LevelReward = 3,
    LevelLoseReward = 4,
    PvPReward = 5,
    Gameplay = 6,
    PreludeSeason = 7,
    IAPShop = 8,
    BuildingPhase = 9,
    Other = 10,
};

/// Why a currency, cards or a reward changed (reported to analytics).
enum class CurrencyFlowReason : int {
    RewardedAd = 0,
    IAP = 1,
    Progression = 2,
    UnitUpgraded = 3,
    SkipitUsed = 4,
    Subscription = 5,
    Other = 6,
    Silent = 7,
};

inline constexpr EnumNameTable<WalletType, 9> WALLET_TYPE_NAMES{{
    {WalletType::Coins, "Coins"},
    {WalletType::Stars, "Stars"},
    {WalletType::Bricks, "Bricks"},
    {WalletType::Skipit, "Skipit"},
    {WalletType::Cards, "Cards"},
    {WalletType::MissionEnergy, "MissionEnergy"},
    {WalletType::RaidPoint, "RaidPoint"},
    {WalletType::PvpTickets, "PvpTickets"},
    {WalletType::Gems, "Gems"},
}};

inline constexpr EnumNameTable<RewardType, 19> REWARD_TYPE_NAMES{{
    {RewardType::None, "None"},
    {RewardType::Coins, "Coins"},
    {RewardType::CardsPack, "CardsPack"},
    {RewardType::Bricks, "Bricks"},
    {RewardType::Skipit, "Skipit"},
    {RewardType::Shield, "Shield"},
    {RewardType::Cards, "Cards"},
    {RewardType::Chest, "Chest"},
    {RewardType::RaidPoint, "RaidPoint"},
    {RewardType::SomeBooster, "SomeBooster"},
    {RewardType::BoosterMeteor, "BoosterMeteor"},
    {RewardType::BoosterArrows, "BoosterArrows"},
    {RewardType::BoosterRage, "BoosterRage"},
    {RewardType::CoinsSmallPack, "CoinsSmallPack"},
    {RewardType::CoinsBigPack, "CoinsBigPack"},
    {RewardType::UnitUnlock, "UnitUnlock"},
    {RewardType::NoAds, "NoAds"},
    {RewardType::PvpTickets, "PvpTickets"},
    {RewardType::Gems, "Gems"},
}};

inline constexpr EnumNameTable<CurrencyFlowPlace, 11> CURRENCY_FLOW_PLACE_NAMES{{
    {CurrencyFlowPlace::DailyOffer, "DailyOffer"},
    {CurrencyFlowPlace::Inventory, "Inventory"},
    {CurrencyFlowPlace::Invasion, "Invasion"},
    {CurrencyFlowPlace::LevelReward, "LevelReward"},
    {CurrencyFlowPlace::LevelLoseReward, "LevelLoseReward"},
    {CurrencyFlowPlace::PvPReward, "PvPReward"},
    {CurrencyFlowPlace::Gameplay, "Gameplay"},
    {CurrencyFlowPlace::PreludeSeason, "PreludeSeason"},
    {CurrencyFlowPlace::IAPShop, "IAPShop"},
    {CurrencyFlowPlace::BuildingPhase, "BuildingPhase"},
    {CurrencyFlowPlace::Other, "Other"},
}};

inline constexpr EnumNameTable<CurrencyFlowReason, 8> CURRENCY_FLOW_REASON_NAMES{{
    {CurrencyFlowReason::RewardedAd, "RewardedAd"},
    {CurrencyFlowReason::IAP, "IAP"},
    {CurrencyFlowReason::Progression, "Progression"},
    {CurrencyFlowReason::UnitUpgraded, "UnitUpgraded"},
    {CurrencyFlowReason::SkipitUsed, "SkipitUsed"},
    {CurrencyFlowReason::Subscription, "Subscription"},
    {CurrencyFlowReason::Other, "Other"},
    {CurrencyFlowReason::Silent, "Silent"},
}};

/// Member names ("" for a value outside the enumeration).
constexpr const char* ToString(WalletType value) { return EnumNames::Find(WALLET_TYPE_NAMES, value); }
constexpr const char* ToString(RewardType value) { return EnumNames::Find(REWARD_TYPE_NAMES, value); }
constexpr const char* ToString(CurrencyFlowPlace value) { return EnumNames::Find(CURRENCY_FLOW_PLACE_NAMES, value); }
constexpr const char* ToString(CurrencyFlowReason value) {
    return EnumNames::Find(CURRENCY_FLOW_REASON_NAMES, value);
}

}  // namespace Vantu
