#pragma once
// Ids of the battle flow that many headers need: the kind of a level and the
// battle location it is played in.

#include <utility>

#include "core/util/EnumNames.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

#define VANTU_LEVEL_TYPE_MEMBERS(X) \
    X(None, 0)                      \
    X(Default, 1)                   \
    X(Bonus, 2)                     \
    X(Defense, 3)                   \
    X(Journey, 4)                   \
    X(Revenge, 5)                   \
    X(PvP, 6)
/// The kind of a level.
enum class LevelType : int { VANTU_LEVEL_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

#define VANTU_LOCATION_TYPE_MEMBERS(X) \
    X(None, 0)                         \
    X(Forest, 1)                       \
    X(Beach, 2)                        \
    X(Desert, 3)                       \
    X(Snow, 4)                         \
    X(Jungle, 5)                       \
    X(Volcano, 6)                      \
    X(Zen, 7)                          \
    X(DarkForest, 8)                   \
    X(Arctic, 9)                       \
    X(Autumn, 10)                      \
    X(Toxigeon, 11)                    \
    X(Mars, 12)                        \
    X(Swamp, 13)                       \
    X(UnderWater, 14)                  \
    X(Farm, 15)
/// The battle locations; `None` means no location (e.g. no debug override).
enum class LocationType : int { VANTU_LOCATION_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

inline constexpr auto LEVEL_TYPE_NAMES = VANTU_ENUM_NAME_TABLE(LevelType, VANTU_LEVEL_TYPE_MEMBERS);
#undef VANTU_LEVEL_TYPE_MEMBERS

inline constexpr auto LOCATION_TYPE_NAMES = VANTU_ENUM_NAME_TABLE(LocationType, VANTU_LOCATION_TYPE_MEMBERS);
#undef VANTU_LOCATION_TYPE_MEMBERS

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
