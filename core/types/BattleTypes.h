#pragma once
// Ids of the battle flow that many headers need: the kind of a level and the
// battle location it is played in.

#include <utility>

#include "core/util/EnumNames.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// The kind of a level.
enum class LevelType : int {
    None = 0,
    Default = 1,
    Bonus = 2,
    Defense = 3,
    Journey = 4,
    Revenge = 5,
    PvP = 6,
};

/// The battle locations; `None` means no location (e.g. no debug override).
enum class LocationType : int {
    None = 0,
    Forest = 1,
    Beach = 2,
    Desert = 3,
    Snow = 4,
    Jungle = 5,
    Volcano = 6,
    Zen = 7,
    DarkForest = 8,
    Arctic = 9,
    Autumn = 10,
    Toxigeon = 11,
    Mars = 12,
    Swamp = 13,
    UnderWater = 14,
    Farm = 15,
};

inline constexpr EnumNameTable<LevelType, 7> LEVEL_TYPE_NAMES{{
    {LevelType::None, "None"},
    {LevelType::Default, "Default"},
    {LevelType::Bonus, "Bonus"},
    {LevelType::Defense, "Defense"},
    {LevelType::Journey, "Journey"},
    {LevelType::Revenge, "Revenge"},
    {LevelType::PvP, "PvP"},
}};

inline constexpr EnumNameTable<LocationType, 16> LOCATION_TYPE_NAMES{{
    {LocationType::None, "None"},
    {LocationType::Forest, "Forest"},
    {LocationType::Beach, "Beach"},
    {LocationType::Desert, "Desert"},
    {LocationType::Snow, "Snow"},
    {LocationType::Jungle, "Jungle"},
    {LocationType::Volcano, "Volcano"},
    {LocationType::Zen, "Zen"},
    {LocationType::DarkForest, "DarkForest"},
    {LocationType::Arctic, "Arctic"},
    {LocationType::Autumn, "Autumn"},
    {LocationType::Toxigeon, "Toxigeon"},
    {LocationType::Mars, "Mars"},
    {LocationType::Swamp, "Swamp"},
    {LocationType::UnderWater, "UnderWater"},
    {LocationType::Farm, "Farm"},
}};

/// Member names ("" for a value outside the enumeration).
constexpr const char* ToString(LevelType value) { return EnumNames::Find(LEVEL_TYPE_NAMES, value); }
constexpr const char* ToString(LocationType value) { return EnumNames::Find(LOCATION_TYPE_NAMES, value); }

}  // namespace Vantu

// Names for the field reader, so data files may name these kinds.
template <> struct EnumNames<Vantu::LevelType> {
    static constexpr const auto& entries = Vantu::LEVEL_TYPE_NAMES;
};

template <> struct EnumNames<Vantu::LocationType> {
    static constexpr const auto& entries = Vantu::LOCATION_TYPE_NAMES;
};
