#pragma once
// The strength steps of a bot's logic. Remote records and config assets
// write them by name, so the names below are data and never change.

#include <utility>

#include "core/util/EnumNames.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

#define VANTU_BOT_LOGIC_TYPE_MEMBERS(X) \
    X(Easy, 0)                          \
    X(Medium, 1)                        \
    X(MediumPlus, 2)                    \
    X(Hard, 3)                          \
    X(HardPlus, 4)                      \
    X(Insane, 5)                        \
    X(InsanePlus, 6)
/// How well a bot plays, weakest first (the bots manager will name it
/// `BotsManager::BotLogicType`).
enum class BotLogicType : int { VANTU_BOT_LOGIC_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

inline constexpr auto BOT_LOGIC_TYPE_NAMES = VANTU_ENUM_NAME_TABLE(BotLogicType, VANTU_BOT_LOGIC_TYPE_MEMBERS);
#undef VANTU_BOT_LOGIC_TYPE_MEMBERS

constexpr const char* ToString(BotLogicType value) { return EnumNames::Find(BOT_LOGIC_TYPE_NAMES, value); }

}  // namespace Vantu

template <> struct EnumNames<Vantu::BotLogicType> {
    static constexpr const auto& entries = Vantu::BOT_LOGIC_TYPE_NAMES;
};
