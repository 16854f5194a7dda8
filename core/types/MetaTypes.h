#pragma once
// Ids of the meta game that many headers need: currencies, reward kinds and
// the reason and place of a currency change reported to analytics.

#include "core/util/EnumNames.h"

namespace Vantu {

#define VANTU_WALLET_TYPE_MEMBERS(X) \
    X(Coins, 0)                      \
    X(Stars, 1)                      \
    X(Bricks, 2)                     \
    X(Skipit, 3)                     \
    X(Cards, 4)                      \
    X(MissionEnergy, 5)              \
    X(RaidPoint, 6)                  \
    X(PvpTickets, 7)                 \
    X(Gems, 8)
/// The player's currencies.
enum class WalletType : int { VANTU_WALLET_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

#define VANTU_REWARD_TYPE_MEMBERS(X) \
    X(None, 0)                       \
    X(Coins, 1)                      \
    X(CardsPack, 2)                  \
    X(Bricks, 3)                     \
    X(Skipit, 4)                     \
    X(Shield, 5)                     \
    X(Cards, 6)                      \
    X(Chest, 7)                      \
    X(RaidPoint, 8)                  \
    X(SomeBooster, 50)               \
    X(BoosterMeteor, 51)             \
    X(BoosterArrows, 52)             \
    X(BoosterRage, 53)               \
    X(CoinsSmallPack, 101)           \
    X(CoinsBigPack, 102)             \
    X(UnitUnlock, 200)               \
    X(NoAds, 300)                    \
    X(PvpTickets, 400)               \
    X(Gems, 10001)
/// What a reward grants. The numbers are stored in saves and configs: the
/// in-level rewards hold every kind in 1..100, the boosters are 51..53.
enum class RewardType : int { VANTU_REWARD_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

#define VANTU_CURRENCY_FLOW_PLACE_MEMBERS(X) \
    X(DailyOffer, 0)                         \
    X(Inventory, 1)                          \
    X(Invasion, 2)                           \
    X(LevelReward, 3)                        \
    X(LevelLoseReward, 4)                    \
    X(PvPReward, 5)                          \
    X(Gameplay, 6)                           \
    X(PreludeSeason, 7)                      \
    X(IAPShop, 8)                            \
    X(BuildingPhase, 9)                      \
    X(Other, 10)
/// Where a currency, cards or a reward changed (reported to analytics).
enum class CurrencyFlowPlace : int { VANTU_CURRENCY_FLOW_PLACE_MEMBERS(VANTU_ENUM_MEMBER) };

#define VANTU_CURRENCY_FLOW_REASON_MEMBERS(X) \
    X(RewardedAd, 0)                          \
    X(IAP, 1)                                 \
    X(Progression, 2)                         \
    X(UnitUpgraded, 3)                        \
    X(SkipitUsed, 4)                          \
    X(Subscription, 5)                        \
    X(Other, 6)                               \
    X(Silent, 7)
/// Why a currency, cards or a reward changed (reported to analytics).
enum class CurrencyFlowReason : int { VANTU_CURRENCY_FLOW_REASON_MEMBERS(VANTU_ENUM_MEMBER) };

inline constexpr auto WALLET_TYPE_NAMES = VANTU_ENUM_NAME_TABLE(WalletType, VANTU_WALLET_TYPE_MEMBERS);
#undef VANTU_WALLET_TYPE_MEMBERS

inline constexpr auto REWARD_TYPE_NAMES = VANTU_ENUM_NAME_TABLE(RewardType, VANTU_REWARD_TYPE_MEMBERS);
#undef VANTU_REWARD_TYPE_MEMBERS

inline constexpr auto CURRENCY_FLOW_PLACE_NAMES =
    VANTU_ENUM_NAME_TABLE(CurrencyFlowPlace, VANTU_CURRENCY_FLOW_PLACE_MEMBERS);
#undef VANTU_CURRENCY_FLOW_PLACE_MEMBERS

inline constexpr auto CURRENCY_FLOW_REASON_NAMES =
    VANTU_ENUM_NAME_TABLE(CurrencyFlowReason, VANTU_CURRENCY_FLOW_REASON_MEMBERS);
#undef VANTU_CURRENCY_FLOW_REASON_MEMBERS

/// Member names ("" for a value outside the enumeration).
constexpr const char* ToString(WalletType value) { return EnumNames::Find(WALLET_TYPE_NAMES, value); }
constexpr const char* ToString(RewardType value) { return EnumNames::Find(REWARD_TYPE_NAMES, value); }
constexpr const char* ToString(CurrencyFlowPlace value) { return EnumNames::Find(CURRENCY_FLOW_PLACE_NAMES, value); }
constexpr const char* ToString(CurrencyFlowReason value) {
    return EnumNames::Find(CURRENCY_FLOW_REASON_NAMES, value);
}

}  // namespace Vantu
