#pragma once
// The languages of the game's texts. The numbers are stored in the game save
// (its language override), so they never move.

#include "core/util/EnumNames.h"

namespace Vantu {

#define VANTU_LANGUAGE_TYPE_MEMBERS(X)      \
    X(English, 0)                           \
    X(French, 1)                            \
    X(Japanese, 2)                          \
    X(Korean, 3)                            \
    X(Chinese, 4)                           \
    X(German, 5)                            \
    X(Portuguese, 6)                        \
    X(Spanish, 7)                           \
    X(Turkish, 8)                           \
    X(Russian, 9)                           \
    X(Italian, 10)                          \
    X(Ukrainian, 11)                        \
    X(Hebrew, 12)                           \
    X(Indonesian, 13)                       \
    X(Thai, 14)                             \
    X(Vietnamese, 15)                       \
    /* No language chosen (no override). */ \
    X(Unknown, 16)
enum class LanguageType : int { VANTU_LANGUAGE_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

inline constexpr auto LANGUAGE_TYPE_NAMES = VANTU_ENUM_NAME_TABLE(LanguageType, VANTU_LANGUAGE_TYPE_MEMBERS);
#undef VANTU_LANGUAGE_TYPE_MEMBERS

constexpr const char* ToString(LanguageType value) { return EnumNames::Find(LANGUAGE_TYPE_NAMES, value); }

}  // namespace Vantu
