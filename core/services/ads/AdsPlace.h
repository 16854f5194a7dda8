#pragma once
#include "core/util/EnumNames.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

#define VANTU_ADS_PLACE_MEMBERS(X) \
    X(None, 0)                     \
    X(InventoryCoins, 1)           \
    X(MultiplyCoins, 2)            \
    X(CardUpgrade, 3)              \
    X(InventoryCards, 4)           \
    X(GetPowerup, 5)               \
    X(GetDailyOffer, 6)            \
    X(ChestSpeedUp, 7)             \
    X(SaveWinStreak, 8)            \
    X(GetRevenge, 9)               \
    X(GetCounterAttack, 10)        \
    X(GetLosePack, 11)             \
    X(GetJourneyLevel, 12)         \
    X(GetFreeSpells, 13)           \
    X(LobbyCards, 14)              \
    X(LobbyCoins, 15)              \
    X(RvBeStronger, 16)            \
    X(RvNotEnoughGold, 17)         \
    X(RvPvpTickets, 18)
/// Where a rewarded advertisement is offered; each names a placement of the
/// publisher SDK. The numbers are set in object templates, so they never move.
/// The ads service names it as its nested `AdsPlace`.
enum class AdsPlace : int { VANTU_ADS_PLACE_MEMBERS(VANTU_ENUM_MEMBER) };

inline constexpr auto ADS_PLACE_NAMES = VANTU_ENUM_NAME_TABLE(AdsPlace, VANTU_ADS_PLACE_MEMBERS);
#undef VANTU_ADS_PLACE_MEMBERS
constexpr const char* ToString(AdsPlace value) { return EnumNames::Find(ADS_PLACE_NAMES, value); }

}  // namespace Vantu

template <> struct EnumNames<Vantu::AdsPlace> {
    static constexpr const auto& entries = Vantu::ADS_PLACE_NAMES;
};
