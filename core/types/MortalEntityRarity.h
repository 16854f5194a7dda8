/*
 * One member list produces both the rarity enum and its name table, so numbers and names cannot
 * drift apart.
 */
#pragma once
#include "core/util/EnumNames.h"

namespace Vantu {

#define VANTU_MORTAL_ENTITY_RARITY_MEMBERS(X) \
    X(Common, 0)                              \
    X(Uncommon, 1)                            \
    X(Rare, 2)                                \
    X(Epic, 3)                                \
    X(Gold, 4)                                \
    X(Legendary, 5)
/// The rarity a card shows, from the tier its level has reached.
enum class MortalEntityRarity : int { VANTU_MORTAL_ENTITY_RARITY_MEMBERS(VANTU_ENUM_MEMBER) };

// Expands the member list a second time, so it must stay above the #undef.
inline constexpr auto MORTAL_ENTITY_RARITY_NAMES =
    VANTU_ENUM_NAME_TABLE(MortalEntityRarity, VANTU_MORTAL_ENTITY_RARITY_MEMBERS);
#undef VANTU_MORTAL_ENTITY_RARITY_MEMBERS

// Epic, value 3, gives "Epic".
constexpr const char* ToString(MortalEntityRarity value) { return EnumNames::Find(MORTAL_ENTITY_RARITY_NAMES, value); }

}  // namespace Vantu
