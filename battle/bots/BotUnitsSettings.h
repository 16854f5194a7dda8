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
    /// The adaptive bot's two unit classes.
    enum class BotUnitClass : int {
        Melee = 0,
        Range = 1,
    };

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

inline constexpr EnumNameTable<BotUnitsSettings::BotUnitClass, 2> BOT_UNIT_CLASS_NAMES{{
    {BotUnitsSettings::BotUnitClass::Melee, "Melee"},
    {BotUnitsSettings::BotUnitClass::Range, "Range"},
}};

}  // namespace Vantu

template <> struct EnumNames<Vantu::BotUnitsSettings::BotUnitClass> {
    static constexpr const auto& entries = Vantu::BOT_UNIT_CLASS_NAMES;
};
