#pragma once
#include "core/util/EnumNames.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// Where a rewarded advertisement is offered; each names a placement of the
/// publisher SDK. The numbers are set in object templates, so they never move.
/// The ads service names it as its nested `AdsPlace`.
enum class AdsPlace : int {
    None = 0,
    InventoryCoins = 1,
    MultiplyCoins = 2,
    CardUpgrade = 3,
    InventoryCards = 4,
    GetPowerup = 5,
    GetDailyOffer = 6,
    ChestSpeedUp = 7,
    SaveWinStreak = 8,
    GetRevenge = 9,
    GetCounterAttack = 10,
    GetLosePack = 11,
    GetJourneyLevel = 12,
    GetFreeSpells = 13,
    LobbyCards = 14,
    LobbyCoins = 15,
    RvBeStronger = 16,
    RvNotEnoughGold = 17,
    RvPvpTickets = 18,
};

inline constexpr EnumNameTable<AdsPlace, 19> ADS_PLACE_NAMES{{
    {AdsPlace::None, "None"},
    {AdsPlace::InventoryCoins, "InventoryCoins"},
    {AdsPlace::MultiplyCoins, "MultiplyCoins"},
    {AdsPlace::CardUpgrade, "CardUpgrade"},
    {AdsPlace::InventoryCards, "InventoryCards"},
    {AdsPlace::GetPowerup, "GetPowerup"},
    {AdsPlace::GetDailyOffer, "GetDailyOffer"},
    {AdsPlace::ChestSpeedUp, "ChestSpeedUp"},
    {AdsPlace::SaveWinStreak, "SaveWinStreak"},
    {AdsPlace::GetRevenge, "GetRevenge"},
    {AdsPlace::GetCounterAttack, "GetCounterAttack"},
    {AdsPlace::GetLosePack, "GetLosePack"},
    {AdsPlace::GetJourneyLevel, "GetJourneyLevel"},
    {AdsPlace::GetFreeSpells, "GetFreeSpells"},
    {AdsPlace::LobbyCards, "LobbyCards"},
    {AdsPlace::LobbyCoins, "LobbyCoins"},
    {AdsPlace::RvBeStronger, "RvBeStronger"},
    {AdsPlace::RvNotEnoughGold, "RvNotEnoughGold"},
    {AdsPlace::RvPvpTickets, "RvPvpTickets"},
}};
constexpr const char* ToString(AdsPlace value) { return EnumNames::Find(ADS_PLACE_NAMES, value); }

}  // namespace Vantu

template <> struct EnumNames<Vantu::AdsPlace> {
    static constexpr const auto& entries = Vantu::ADS_PLACE_NAMES;
};
