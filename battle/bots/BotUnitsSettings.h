#pragma once
#include <utility>
#include <vector>

#include "core/util/EnumNames.h"
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"

namespace Vantu {

/// The adaptive bot's view of each unit type: its class and how far from
/// the front the bot likes to place it.
struct BotUnitsSettings {
    #define VANTU_BOT_UNIT_CLASS_MEMBERS(X) \
        X(Melee, 0)                         \
        X(Range, 1)
    /// The adaptive bot's two unit classes.
    enum class BotUnitClass : int { VANTU_BOT_UNIT_CLASS_MEMBERS(VANTU_ENUM_MEMBER) };

    struct BotUnitInfo {
        MortalEntityType Type = MortalEntityType::None;
        BotUnitClass Class = BotUnitClass::Melee;
        /// The smallest distance between the front and a draw point the bot uses for this unit.
        float DesiredSpawnDistance = 1.0f;

        VANTU_RECORD(Type, Class, DesiredSpawnDistance)
    };

    std::vector<BotUnitInfo> BotUnitInfos;

    /// The first entry of that type.
    bool TryGetBotUnitInfo(MortalEntityType type, BotUnitInfo& info) const;
    /// The entry's class; Melee for a type without an entry.
    BotUnitClass GetBotUnitClass(MortalEntityType type) const;

    VANTU_RECORD(BotUnitInfos)
};

inline constexpr auto BOT_UNIT_CLASS_NAMES =
    VANTU_ENUM_NAME_TABLE(BotUnitsSettings::BotUnitClass, VANTU_BOT_UNIT_CLASS_MEMBERS);
#undef VANTU_BOT_UNIT_CLASS_MEMBERS

}  // namespace Vantu

template <> struct EnumNames<Vantu::BotUnitsSettings::BotUnitClass> {
    static constexpr const auto& entries = Vantu::BOT_UNIT_CLASS_NAMES;
};
