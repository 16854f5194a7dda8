#pragma once
// Ids shared by nearly every game header: the side of an entity, the kind of a
// unit, building or spell, and the inventory category of a unit. Kept free of
// any class so that event hubs, saves and configs can name them cheaply.

#include "core/util/EnumNames.h"

namespace Vantu {

#define VANTU_ARMY_TYPE_MEMBERS(X) \
    X(Neutral, 0)                  \
    X(Player, 1)                   \
    X(Enemy, 2)
/// The side an entity fights for.
enum class ArmyType : int { VANTU_ARMY_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

#define VANTU_MORTAL_ENTITY_TYPE_MEMBERS(X) \
    X(None, 0)                              \
    X(Knight, 1)                            \
    X(Archer, 2)                            \
    X(Bread, 3)                             \
    X(Wasp, 4)                              \
    X(MeleeBot, 5)                          \
    X(RangeBot, 6)                          \
    X(Scorpion, 7)                          \
    X(Jellyfish, 8)                         \
    X(Cleric, 9)                            \
    X(Electro, 10)                          \
    X(Cannon, 11)                           \
    X(ObstacleBuilding, 12)                 \
    X(SpawnBuilding, 13)                    \
    X(Tower, 14)                            \
    X(Wolf, 15)                             \
    X(Mammoth, 16)                          \
    X(Marksman, 17)                         \
    X(Catapult, 18)                         \
    X(Bomb, 19)                             \
    X(Bomberman, 20)                        \
    X(Ninja, 21)                            \
    X(Dummy, 22)                            \
    X(Shieldman, 23)                        \
    X(Ballista, 24)                         \
    X(CoinsChest, 25)                       \
    X(CannonTemporary, 26)                  \
    X(CastleDefence, 27)                    \
    X(MiniBread, 28)                        \
    X(Building, 101)                        \
    X(GroundUnit, 102)                      \
    X(AirUnit, 103)                         \
    X(FireballSpell, 201)                   \
    X(EnergyBottleSpell, 202)               \
    X(IceRainSpell, 203)                    \
    X(TotemSpell, 204)                      \
    X(MeteorSpell, 205)                     \
    X(FireballConsumSpell, 206)             \
    X(RageSpell, 207)                       \
    X(ArrowsHeilSpell, 208)                 \
    X(Spell, 251)                           \
    X(HeroSpell, 252)                       \
    X(KnightHero, 1001)                     \
    X(ArcherHero, 1002)
/// Every kind of battle entity. Sparse on purpose: saves, configs and remote
/// stats store these numbers, so a value never moves.
enum class MortalEntityType : int { VANTU_MORTAL_ENTITY_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

#define VANTU_MORTAL_ENTITY_CATEGORY_MEMBERS(X) \
    X(Infantry, 0)                              \
    X(Range, 1)                                 \
    X(Tanks, 2)                                 \
    X(Special, 3)
/// The inventory grouping of unit cards.
enum class MortalEntityCategory : int { VANTU_MORTAL_ENTITY_CATEGORY_MEMBERS(VANTU_ENUM_MEMBER) };

/// Members with their names, in value order (the order code that walks
/// "every member" must use).
inline constexpr auto ARMY_TYPE_NAMES = VANTU_ENUM_NAME_TABLE(ArmyType, VANTU_ARMY_TYPE_MEMBERS);
#undef VANTU_ARMY_TYPE_MEMBERS

inline constexpr auto MORTAL_ENTITY_TYPE_NAMES =
    VANTU_ENUM_NAME_TABLE(MortalEntityType, VANTU_MORTAL_ENTITY_TYPE_MEMBERS);
#undef VANTU_MORTAL_ENTITY_TYPE_MEMBERS

inline constexpr auto MORTAL_ENTITY_CATEGORY_NAMES =
    VANTU_ENUM_NAME_TABLE(MortalEntityCategory, VANTU_MORTAL_ENTITY_CATEGORY_MEMBERS);
#undef VANTU_MORTAL_ENTITY_CATEGORY_MEMBERS

/// Member names ("" for a value outside the enumeration).
constexpr const char* ToString(ArmyType value) { return EnumNames::Find(ARMY_TYPE_NAMES, value); }
constexpr const char* ToString(MortalEntityType value) { return EnumNames::Find(MORTAL_ENTITY_TYPE_NAMES, value); }
constexpr const char* ToString(MortalEntityCategory value) {
    return EnumNames::Find(MORTAL_ENTITY_CATEGORY_NAMES, value);
}

}  // namespace Vantu
