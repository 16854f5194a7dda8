// Localisation ids and analytics names of ExtensionMethods.
#include "core/util/ExtensionMethods.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

using Vantu::CurrencyFlowPlace;
using Vantu::CurrencyFlowReason;
using Vantu::MortalEntityCategory;
using Vantu::WalletType;

namespace {

// Each text deduces as const char*, the pair type Lookup expects, and the array's size follows
// from its entries, so a new category needs only a new line. A category left out gets an empty id,
// not an error.
constexpr std::array CATEGORY_LOCALISATION_IDS{
    std::pair{MortalEntityCategory::Infantry, "UnitInfo/UnitType/Infantry"},
    std::pair{MortalEntityCategory::Range, "UnitInfo/UnitType/Range"},
    std::pair{MortalEntityCategory::Tanks, "UnitInfo/UnitType/Tanks"},
    std::pair{MortalEntityCategory::Special, "UnitInfo/UnitType/Special"},
};

// Coins and Skipit have no analytics name: their flows are sent as events of
// their own and never ask for one.
constexpr std::array WALLET_ANALYTICS_NAMES{
    std::pair{WalletType::Stars, "stars"},
    std::pair{WalletType::Bricks, "bricks"},
    std::pair{WalletType::Cards, "total_cards"},
    std::pair{WalletType::MissionEnergy, "mission_energy"},
    std::pair{WalletType::RaidPoint, "raid_points"},
    std::pair{WalletType::PvpTickets, "pvp_ticket"},
    std::pair{WalletType::Gems, "gems"},
};

// Unlike with the categories, a place missing here makes GetAnalyticsName throw, so a new place
// that is sent to analytics needs its entry.
constexpr std::array PLACE_ANALYTICS_NAMES{
    std::pair{CurrencyFlowPlace::DailyOffer, "daily_offer"},
    std::pair{CurrencyFlowPlace::Inventory, "inventory"},
    std::pair{CurrencyFlowPlace::Invasion, "invasion"},
    std::pair{CurrencyFlowPlace::LevelReward, "level_reward"},
    std::pair{CurrencyFlowPlace::LevelLoseReward, "level_lose_reward"},
    std::pair{CurrencyFlowPlace::PvPReward, "pvp_reward"},
    std::pair{CurrencyFlowPlace::Gameplay, "gameplay"},
    std::pair{CurrencyFlowPlace::PreludeSeason, "prelude_season"},
    std::pair{CurrencyFlowPlace::IAPShop, "iap_shop"},
    std::pair{CurrencyFlowPlace::BuildingPhase, "building_phase"},
    std::pair{CurrencyFlowPlace::Other, "other"},
};

// These texts form the second half of the combined name; a missing reason throws in the same way.
constexpr std::array REASON_ANALYTICS_NAMES{
    std::pair{CurrencyFlowReason::RewardedAd, "rewarded_ad"},
    std::pair{CurrencyFlowReason::IAP, "iap"},
    std::pair{CurrencyFlowReason::Progression, "progression"},
    std::pair{CurrencyFlowReason::UnitUpgraded, "unit_upgraded"},
    std::pair{CurrencyFlowReason::SkipitUsed, "skipit_used"},
    std::pair{CurrencyFlowReason::Subscription, "subscription"},
    std::pair{CurrencyFlowReason::Other, "other"},
    std::pair{CurrencyFlowReason::Silent, "silent"},
};

// Compares values one by one, so entries may stand in any order and the first match wins. Null
// means no entry, and callers must test for it before making a std::string, which can't be built
// from null.
template <typename E, std::size_t N>
const char* Lookup(const std::array<std::pair<E, const char*>, N>& table, E value) {
    for (const auto& [member, text] : table) {
        if (member == value) return text;
    }
    return nullptr;
}

/// The member's name, or its number for a value outside the enumeration.
template <typename E>
std::string EnumText(E value) {
    // An empty name marks a value without one, so a value 99 that ToString doesn't know becomes
    // "99".
    std::string name = Vantu::ToString(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : name;
}

template <typename E, std::size_t N>
std::string AnalyticsName(const std::array<std::pair<E, const char*>, N>& table, E value) {
    const char* name = Lookup(table, value);
    // Must come before the conversion to std::string below. For that same 99 the text is "Can't
    // get 99 analytics name".
    if (name == nullptr) throw std::runtime_error(Format("Can't get {0} analytics name", EnumText(value)));
    return name;
}

}  // namespace

std::string ExtensionMethods::GetCategoryLocalisationID(MortalEntityCategory category) {
    const char* id = Lookup(CATEGORY_LOCALISATION_IDS, category);
    return id == nullptr ? std::string() : std::string(id);
}

// Throws for Coins and Skipit, which the table leaves out.
std::string ExtensionMethods::GetAnalyticsName(WalletType walletType) {
    return AnalyticsName(WALLET_ANALYTICS_NAMES, walletType);
}

std::string ExtensionMethods::GetAnalyticsName(CurrencyFlowPlace place) {
    return AnalyticsName(PLACE_ANALYTICS_NAMES, place);
}

std::string ExtensionMethods::GetAnalyticsName(CurrencyFlowReason reason) {
    return AnalyticsName(REASON_ANALYTICS_NAMES, reason);
}

// LevelReward with RewardedAd gives "level_reward_rewarded_ad". The parts contain underscores
// themselves, so the result can't be split back at the first "_". If either value has no entry,
// the exception passes through and no partial name is returned.
std::string ExtensionMethods::AnalyticsCombinePlaceReason(CurrencyFlowPlace place, CurrencyFlowReason reason) {
    return GetAnalyticsName(place) + "_" + GetAnalyticsName(reason);
}
