/*
 * Maps battle-entity kinds to classes and back through one static table that the lookups scan
 * linearly. Table() pairs a list of classes with a list of kinds, and each entry also carries an
 * instance test and a bit set of its base classes. Lookups by type_index compare classes and read
 * those bits; lookups by entity can also run the instance tests, and so handle classes without an
 * entry. Entry order is part of the logic: kind searches run from the front, group searches from
 * the back.
 */
#include "entities/units/MortalEntityExtensions.h"

#include "core/config/Configs.h"
#include "core/config/UIConfig.h"
#include "entities/combat/spells/ArrowsHeilSpell.h"
#include "entities/combat/spells/EnergyBottleSpell.h"
#include "entities/combat/spells/FireballConsumableSpell.h"
#include "entities/combat/spells/FireballSpell.h"
#include "entities/combat/spells/IceRainSpell.h"
#include "entities/combat/spells/MeteorSpell.h"
#include "entities/combat/spells/RageSpell.h"
#include "entities/combat/spells/SpellEntity.h"
#include "entities/combat/spells/TotemSpell.h"
#include "entities/mortal/Building.h"
#include "entities/mortal/Cannon.h"
#include "entities/mortal/CannonTemporary.h"
#include "entities/mortal/CoinsChestObstacle.h"
#include "entities/mortal/ObstacleBuilding.h"
#include "entities/mortal/Tower.h"
#include "entities/mortal/UnitsSpawnBuilding.h"
#include "entities/units/AirUnit.h"
#include "entities/units/Archer.h"
#include "entities/units/ArcherHero.h"
#include "entities/units/Ballista.h"
#include "entities/units/Bomb.h"
#include "entities/units/Bomberman.h"
#include "entities/units/Bread.h"
#include "entities/units/CastleDefence.h"
#include "entities/units/Catapult.h"
#include "entities/units/Cleric.h"
#include "entities/units/Dummy.h"
#include "entities/units/Electro.h"
#include "entities/units/GroundUnit.h"
#include "entities/units/Jellyfish.h"
#include "entities/units/Knight.h"
#include "entities/units/KnightHero.h"
#include "entities/units/Mammoth.h"
#include "entities/units/Marksman.h"
#include "entities/units/MeleeBot.h"
#include "entities/units/MiniBread.h"
#include "entities/units/Ninja.h"
#include "entities/units/RangeBot.h"
#include "entities/units/Scorpion.h"
#include "entities/units/Shieldman.h"
#include "entities/units/Wasp.h"
#include "entities/units/Wolf.h"

#include <engine/core/TypeNames.h>

#include <array>
#include <bitset>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Vantu {

using namespace Entities;

namespace {

// Width of the properBases bit set, and so the upper limit on entries; the table has 42, which
// leaves room for 22 more.
constexpr std::size_t MAX_ENTRIES = 64;

struct Entry {
    MortalEntityType type;
    std::type_index entityClass;
    bool (*isInstance)(const MortalEntity&);
    /// Bit j: the class of entry j is a proper base of this entry's class.
    std::bitset<MAX_ENTRIES> properBases;
};

// Wraps the cast in a plain function per class so that Entry can store its address. The pointer
// form of dynamic_cast gives null on a mismatch, where the reference form would throw.
template <class C> bool IsInstance(const MortalEntity& entity) { return dynamic_cast<const C*>(&entity) != nullptr; }

// The classes of the table in its order; the base relation between them is
// worked out here, at compile time, since a type_index cannot tell it.
template <class... Classes> struct TableOf {
    static_assert(sizeof...(Classes) <= MAX_ENTRIES);

    template <class C> static std::bitset<MAX_ENTRIES> ProperBasesOf() {
        std::bitset<MAX_ENTRIES> bases;
        // The fold over the comma operator runs left to right, so i follows the class order and
        // bit i matches table index i. is_base_of also holds for a class and itself, hence the
        // is_same test that keeps a class out of its own bases.
        std::size_t i = 0;
        ((bases[i++] = std::is_base_of_v<Classes, C> && !std::is_same_v<Classes, C>), ...);
        return bases;
    }

    // The array length equals the number of classes, so a surplus kind does not compile. A missing
    // one does compile and leaves the last kinds value-initialised, so the two lists must grow
    // together and in the same order.
    static std::vector<Entry> Build(const std::array<MortalEntityType, sizeof...(Classes)>& types) {
        std::vector<Entry> table;
        std::size_t i = 0;
        (table.push_back(Entry{types[i++], typeid(Classes), &IsInstance<Classes>, ProperBasesOf<Classes>()}), ...);
        return table;
    }
};

using T = MortalEntityType;

const std::vector<Entry>& Table() {
    static const std::vector<Entry> table =
        TableOf<Knight, Archer, Bread, MiniBread, Wasp, MeleeBot, RangeBot, Scorpion, Jellyfish, Cleric, Electro,
                Cannon, Tower, Wolf, Mammoth, Marksman, Catapult, Bomb, Bomberman, Ninja, Dummy, Shieldman, Ballista,
                CoinsChestObstacle, CannonTemporary, CastleDefence, KnightHero, ArcherHero, ObstacleBuilding,
                UnitsSpawnBuilding, Building, GroundUnit, AirUnit, FireballConsumableSpell, RageSpell,
                ArrowsHeilSpell, MeteorSpell, FireballSpell, EnergyBottleSpell, IceRainSpell, TotemSpell,
                SpellEntity>::Build({
            T::Knight,        T::Archer,          T::Bread,
            T::MiniBread,     T::Wasp,            T::MeleeBot,
            T::RangeBot,      T::Scorpion,        T::Jellyfish,
            T::Cleric,        T::Electro,         T::Cannon,
            T::Tower,         T::Wolf,            T::Mammoth,
            T::Marksman,      T::Catapult,        T::Bomb,
            T::Bomberman,     T::Ninja,           T::Dummy,
            T::Shieldman,     T::Ballista,        T::CoinsChest,
            T::CannonTemporary, T::CastleDefence, T::KnightHero,
            T::ArcherHero,    T::ObstacleBuilding, T::SpawnBuilding,
            T::Building,      T::GroundUnit,      T::AirUnit,
            T::FireballConsumSpell, T::RageSpell, T::ArrowsHeilSpell,
            T::MeteorSpell,   T::FireballSpell,   T::EnergyBottleSpell,
            T::IceRainSpell,  T::TotemSpell,      T::Spell,
        });
    return table;
}

const Entry* FindByClass(std::type_index entityClass) {
    for (const Entry& entry : Table()) {
        if (entry.entityClass == entityClass) return &entry;
    }
    return nullptr;
}

std::string ClassName(std::type_index entityClass) { return DemangledTypeName(entityClass.name()); }

[[noreturn]] void ThrowNoType(std::type_index entityClass) {
    throw std::runtime_error(ClassName(entityClass) + " has not type or subtype!");
}

[[noreturn]] void ThrowNoSubType(std::type_index entityClass) {
    throw std::runtime_error(ClassName(entityClass) + " has not subtype!");
}

}  // namespace

const std::vector<MortalEntityExtensions::TypePair>& MortalEntityExtensions::MortalEntityTypePairs() {
    static const std::vector<TypePair> pairs = [] {
        std::vector<TypePair> list;
        for (const Entry& entry : Table()) list.emplace_back(entry.type, entry.entityClass);
        return list;
    }();
    return pairs;
}

const std::vector<MortalEntityType>& MortalEntityExtensions::MortalEntityTypeKeys() {
    static const std::vector<MortalEntityType> keys = [] {
        std::vector<MortalEntityType> list;
        for (const Entry& entry : Table()) list.push_back(entry.type);
        return list;
    }();
    return keys;
}

const std::vector<MortalEntityType>& MortalEntityExtensions::MortalEntityTypeKeysReversed() {
    // Both calls return the same static vector, so the two iterators form a valid range.
    static const std::vector<MortalEntityType> keys(MortalEntityTypeKeys().rbegin(), MortalEntityTypeKeys().rend());
    return keys;
}

std::type_index MortalEntityExtensions::GetMortalEntityClass(MortalEntityType type) {
    for (const Entry& entry : Table()) {
        if (entry.type == type) return entry.entityClass;
    }
    throw std::out_of_range(std::string("The given key '") + ToString(type) + "' was not present in the type table.");
}

MortalEntityType MortalEntityExtensions::GetMortalEntityType(std::type_index entityClass) {
    // Bases of a class outside the table are unknown from its type_index
    // alone; the entity overload finds them.
    if (const Entry* entry = FindByClass(entityClass)) return entry->type;
    ThrowNoType(entityClass);
}

MortalEntityType MortalEntityExtensions::GetMortalEntityType(const MortalEntity& entity) {
    // typeid on a reference to a polymorphic object gives its dynamic class, so the exact entry is
    // tried before any base.
    const std::type_index entityClass(typeid(entity));
    if (const Entry* entry = FindByClass(entityClass)) return entry->type;
    // Reached for a class without its own entry; the first match wins. A class derived from Ninja
    // matches entry 19 before GroundUnit at 31 is tried.
    for (const Entry& entry : Table()) {
        if (entry.isInstance(entity)) return entry.type;
    }
    ThrowNoType(entityClass);
}

MortalEntityType MortalEntityExtensions::GetMortalEntitySubType(std::type_index entityClass) {
    // Dummy counts as its own group, so it must be answered before the base search, which could
    // name one of its bases instead.
    if (entityClass == std::type_index(typeid(Dummy))) return MortalEntityType::Dummy;
    const Entry* own = FindByClass(entityClass);
    if (own == nullptr) ThrowNoSubType(entityClass);
    const std::vector<Entry>& table = Table();
    // The condition tests i before decrementing it, so the unsigned index in the body runs from 41
    // down to 0. For Ninja, entry 19, the first set bit met is 31, and the result is GroundUnit.
    for (std::size_t i = table.size(); i-- > 0;) {
        if (own->properBases[i]) return table[i].type;
    }
    ThrowNoSubType(entityClass);
}

MortalEntityType MortalEntityExtensions::GetMortalEntitySubTypeOrNone(MortalEntityType type) {
    // Two failures end up as None: the std::out_of_range of a kind without a class and the
    // std::runtime_error of a class without a group.
    try {
        return GetMortalEntitySubType(GetMortalEntityClass(type));
    } catch (const std::exception&) {
        return MortalEntityType::None;
    }
}

MortalEntityType MortalEntityExtensions::GetMortalEntitySubType(const MortalEntity& entity) {
    const std::type_index entityClass(typeid(entity));
    // The cast also accepts classes derived from Dummy, where the type_index overload matches
    // Dummy alone.
    if (dynamic_cast<const Dummy*>(&entity) != nullptr) return MortalEntityType::Dummy;
    const std::vector<Entry>& table = Table();
    for (std::size_t i = table.size(); i-- > 0;) {
        // An object is an instance of its own class too, so that entry is skipped; otherwise a
        // plain GroundUnit object would be reported as its own group.
        if (table[i].entityClass != entityClass && table[i].isInstance(entity)) return table[i].type;
    }
    ThrowNoSubType(entityClass);
}

std::string MortalEntityExtensions::GetMortalEntityName(MortalEntityType type, const Localise& localise) {
    const UIConfig* config = Configs::Get<UIConfig>();
    // With no UI config there is no card to ask, so the kind's ToString text is returned and
    // `localise` goes unused.
    if (config == nullptr) return ToString(type);
    UIConfig::CardImage card = config->GetCardData(type);
    if (localise) return card.GetLocalisedName(localise);
    return card.GetLocalisedName([](const std::string& id) { return id; });
}

}  // namespace Vantu
