#pragma once
#include "core/util/EnumNames.h"

namespace Vantu {

/// The rarity a card shows, from the tier its level has reached.
enum class MortalEntityRarity : int {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Gold = 4,
    Legendary = 5,
};

inline constexpr EnumNameTable<MortalEntityRarity, 6> MORTAL_ENTITY_RARITY_NAMES{{
    {MortalEntityRarity::Common, "Common"},
    {MortalEntityRarity::Uncommon, "Uncommon"},
    {MortalEntityRarity::Rare, "Rare"},
    {MortalEntityRarity::Epic, "Epic"},
    {MortalEntityRarity::Gold, "Gold"},
    {MortalEntityRarity::Legendary, "Legendary"},
}};

constexpr const char* ToString(MortalEntityRarity value) { return EnumNames::Find(MORTAL_ENTITY_RARITY_NAMES, value); }

}  // namespace Vantu
