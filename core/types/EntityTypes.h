#pragma once
// Ids shared by nearly every game header: the side of an entity, the kind of a
// unit, building or spell, and the inventory category of a unit. Kept free of
// any class so that event hubs, saves and configs can name them cheaply.

#include "core/util/EnumNames.h"

namespace Vantu {

/// The side an entity fights for.
enum class ArmyType : int {
    Neutral = 0,
    Player = 1,
    Enemy = 2,
};

/// Every kind of battle entity. Sparse on purpose: saves, configs and remote
/// stats store these numbers, so a value never moves.
enum class MortalEntityType : int {
    None = 0,
    Knight = 1,
    Archer = 2,
    Bread = 3,
    Wasp = 4,
    MeleeBot = 5,
    RangeBot = 6,
    Scorpion = 7,
    Jellyfish = 8,
    Cleric = 9,
    Electro = 10,
    Cannon = 11,
    ObstacleBuilding = 12,
    SpawnBuilding = 13,
    Tower = 14,
    Wolf = 15,
    Mammoth = 16,
    Marksman = 17,
    Catapult = 18,
    Bomb = 19,
    Bomberman = 20,
    Ninja = 21,
    Dummy = 22,
    Shieldman = 23,
    Ballista = 24,
    CoinsChest = 25,
    CannonTemporary = 26,
    CastleDefence = 27,
    MiniBread = 28,
    Building = 101,
    GroundUnit = 102,
    AirUnit = 103,
    FireballSpell = 201,
    EnergyBottleSpell = 202,
    IceRainSpell = 203,
    TotemSpell = 204,
    MeteorSpell = 205,
    FireballConsumSpell = 206,
    RageSpell = 207,
    ArrowsHeilSpell = 208,
    Spell = 251,
    HeroSpell = 252,
    KnightHero = 1001,
    ArcherHero = 1002,
};

/// The inventory grouping of unit cards.
enum class MortalEntityCategory : int {
    Infantry = 0,
    Range = 1,
    Tanks = 2,
    Special = 3,
};

/// Members with their names, in value order (the order code that walks
/// "every member" must use).
inline constexpr EnumNameTable<ArmyType, 3> ARMY_TYPE_NAMES{{
    {ArmyType::Neutral, "Neutral"},
    {ArmyType::Player, "Player"},
    {ArmyType::Enemy, "Enemy"},
}};

inline constexpr EnumNameTable<MortalEntityType, 44> MORTAL_ENTITY_TYPE_NAMES{{
    {MortalEntityType::None, "None"},
    {MortalEntityType::Knight, "Knight"},
    {MortalEntityType::Archer, "Archer"},
    {MortalEntityType::Bread, "Bread"},
    {MortalEntityType::Wasp, "Wasp"},
    {MortalEntityType::MeleeBot, "MeleeBot"},
    {MortalEntityType::RangeBot, "RangeBot"},
    {MortalEntityType::Scorpion, "Scorpion"},
    {MortalEntityType::Jellyfish, "Jellyfish"},
    {MortalEntityType::Cleric, "Cleric"},
    {MortalEntityType::Electro, "Electro"},
    {MortalEntityType::Cannon, "Cannon"},
    {MortalEntityType::ObstacleBuilding, "ObstacleBuilding"},
    {MortalEntityType::SpawnBuilding, "SpawnBuilding"},
    {MortalEntityType::Tower, "Tower"},
    {MortalEntityType::Wolf, "Wolf"},
    {MortalEntityType::Mammoth, "Mammoth"},
    {MortalEntityType::Marksman, "Marksman"},
    {MortalEntityType::Catapult, "Catapult"},
    {MortalEntityType::Bomb, "Bomb"},
    {MortalEntityType::Bomberman, "Bomberman"},
    {MortalEntityType::Ninja, "Ninja"},
    {MortalEntityType::Dummy, "Dummy"},
    {MortalEntityType::Shieldman, "Shieldman"},
    {MortalEntityType::Ballista, "Ballista"},
    {MortalEntityType::CoinsChest, "CoinsChest"},
    {MortalEntityType::CannonTemporary, "CannonTemporary"},
    {MortalEntityType::CastleDefence, "CastleDefence"},
    {MortalEntityType::MiniBread, "MiniBread"},
    {MortalEntityType::Building, "Building"},
    {MortalEntityType::GroundUnit, "GroundUnit"},
    {MortalEntityType::AirUnit, "AirUnit"},
    {MortalEntityType::FireballSpell, "FireballSpell"},
    {MortalEntityType::EnergyBottleSpell, "EnergyBottleSpell"},
    {MortalEntityType::IceRainSpell, "IceRainSpell"},
    {MortalEntityType::TotemSpell, "TotemSpell"},
    {MortalEntityType::MeteorSpell, "MeteorSpell"},
    {MortalEntityType::FireballConsumSpell, "FireballConsumSpell"},
    {MortalEntityType::RageSpell, "RageSpell"},
    {MortalEntityType::ArrowsHeilSpell, "ArrowsHeilSpell"},
    {MortalEntityType::Spell, "Spell"},
    {MortalEntityType::HeroSpell, "HeroSpell"},
    {MortalEntityType::KnightHero, "KnightHero"},
    {MortalEntityType::ArcherHero, "ArcherHero"},
}};

inline constexpr EnumNameTable<MortalEntityCategory, 4> MORTAL_ENTITY_CATEGORY_NAMES{{
    {MortalEntityCategory::Infantry, "Infantry"},
    {MortalEntityCategory::Range, "Range"},
    {MortalEntityCategory::Tanks, "Tanks"},
    {MortalEntityCategory::Special, "Special"},
}};

/// Member names ("" for a value outside the enumeration).
constexpr const char* ToString(ArmyType value) { return EnumNames::Find(ARMY_TYPE_NAMES, value); }
constexpr const char* ToString(MortalEntityType value) { return EnumNames::Find(MORTAL_ENTITY_TYPE_NAMES, value); }
constexpr const char* ToString(MortalEntityCategory value) {
    return EnumNames::Find(MORTAL_ENTITY_CATEGORY_NAMES, value);
}

}  // namespace Vantu
