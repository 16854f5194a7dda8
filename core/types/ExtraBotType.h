#pragma once
#include <utility>

#include "core/util/EnumNames.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

#define VANTU_EXTRA_BOT_TYPE_MEMBERS(X) \
    X(None, 0)                          \
    X(ExtraEasy, 1)                     \
    X(ExtraInsane, 2)                   \
    X(TwoCards, 3)
/// The special opponents some story levels get instead of the usual bot
/// (the extra-bot manager will name it `ExtraBotsManager::ExtraBotType`).
enum class ExtraBotType : int { VANTU_EXTRA_BOT_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

inline constexpr auto EXTRA_BOT_TYPE_NAMES = VANTU_ENUM_NAME_TABLE(ExtraBotType, VANTU_EXTRA_BOT_TYPE_MEMBERS);
#undef VANTU_EXTRA_BOT_TYPE_MEMBERS

}  // namespace Vantu

template <> struct EnumNames<Vantu::ExtraBotType> {
    static constexpr const auto& entries = Vantu::EXTRA_BOT_TYPE_NAMES;
};
