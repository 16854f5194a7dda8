#pragma once
#include "core/util/EnumNames.h"
#include <utility>

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::SmartBot {

#define VANTU_SMART_BOT_DIFFICULTY_CHANGE_TYPE_MEMBERS(X) \
    X(Increase, 0)                                        \
    X(Decrease, 1)
enum class DifficultyChangeType : int { VANTU_SMART_BOT_DIFFICULTY_CHANGE_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

/// One step of the adaptive bot's in-battle difficulty schedule: after a
/// random delay in [DelayMinInS, DelayMaxInS] the difficulty changes one way
/// (`SmartBotDifficulty::DifficultyChangeDelays`).
struct DifficultyChangeDelays {
    int DelayMinInS = 10;
    int DelayMaxInS = 15;
    DifficultyChangeType ChangeType = DifficultyChangeType::Decrease;

    VANTU_RECORD(DelayMinInS, DelayMaxInS, VANTU_FIELD_FLAGS(ChangeType, FieldFlags::EnumAsName))
};

/// One step of the battle-speed schedule: the factors on unit speed and
/// health, and how long the step lasts (-1: to the end of the battle)
/// (`SmartBotDifficulty::BattleSpeedVariant`).
struct BattleSpeedVariant {
    float UnitsSpeedMultiplier = 1.0f;
    float UnitsHealthMultiplier = 1.0f;
    float NextDelay = -1.0f;

    VANTU_RECORD(UnitsSpeedMultiplier, UnitsHealthMultiplier, NextDelay)
};

}  // namespace Vantu::SmartBot

template <> struct EnumNames<Vantu::SmartBot::DifficultyChangeType> {
    static constexpr auto entries =
        VANTU_ENUM_NAME_TABLE(Vantu::SmartBot::DifficultyChangeType, VANTU_SMART_BOT_DIFFICULTY_CHANGE_TYPE_MEMBERS);
};
#undef VANTU_SMART_BOT_DIFFICULTY_CHANGE_TYPE_MEMBERS
