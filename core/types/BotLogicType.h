#pragma once
// The strength steps of a bot's logic. Remote records and config assets
// write them by name, so the names below are data and never change.

#include <utility>

#include "core/util/EnumNames.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// How well a bot plays, weakest first (the bots manager will name it
/// `BotsManager::BotLogicType`).
enum class BotLogicType : int {
    Easy = 0,
    Medium = 1,
    MediumPlus = 2,
    Hard = 3,
    HardPlus = 4,
    Insane = 5,
    InsanePlus = 6,
};

inline constexpr EnumNameTable<BotLogicType, 7> BOT_LOGIC_TYPE_NAMES{{
    {BotLogicType::Easy, "Easy"},
    {BotLogicType::Medium, "Medium"},
    {BotLogicType::MediumPlus, "MediumPlus"},
    {BotLogicType::Hard, "Hard"},
    {BotLogicType::HardPlus, "HardPlus"},
    {BotLogicType::Insane, "Insane"},
    {BotLogicType::InsanePlus, "InsanePlus"},
}};

constexpr const char* ToString(BotLogicType value) { return EnumNames::Find(BOT_LOGIC_TYPE_NAMES, value); }

}  // namespace Vantu

template <> struct EnumNames<Vantu::BotLogicType> {
    static constexpr const auto& entries = Vantu::BOT_LOGIC_TYPE_NAMES;
};
