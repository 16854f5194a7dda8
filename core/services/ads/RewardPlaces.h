#pragma once
#include "core/services/ads/AdsPlace.h"

#include <array>
#include <string_view>

namespace Vantu {

/// The publisher SDK's placement name of each rewarded place, indexed by the
/// place's value. `None` has no placement.
inline constexpr std::array<std::string_view, 19> REWARD_PLACE_IDS{
    "",
    "ad_rewarded_inventory_coins",
    "ad_rewarded_multiply_coins",
    "ad_rewarded_get_card_upgrade",
    "ad_rewarded_inventory_cards",
    "ad_rewarded_get_powerup",
    "ad_rewarded_get_daily_offer",
    "ad_rewarded_chest_speed_up",
    "ad_rewarded_get_save_win_streak",
    "ad_rewarded_get_revenge",
    "ad_rewarded_get_counter_attack",
    "ad_rewarded_get_lose_pack",
    "ad_rewarded_get_journey_level",
    "ad_rewarded_get_free_spells",
    "ad_rewarded_lobby_cards",
    "ad_rewarded_lobby_coins",
    "ad_rewarded_rv_be_stronger",
    "ad_rewarded_rv_not_enough_gold",
    "ad_rewarded_rv_pvp_tickets",
};

/// The placement name of the place; "" for `None` or a value outside the enum
/// (a number typed into an object template by hand).
constexpr std::string_view RewardPlaceId(AdsPlace place) {
    int index = static_cast<int>(place);
    if (index < 0 || index >= static_cast<int>(REWARD_PLACE_IDS.size())) return "";
    return REWARD_PLACE_IDS[static_cast<std::size_t>(index)];
}

}  // namespace Vantu
