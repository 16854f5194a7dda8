#pragma once
#include <utility>

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::SmartBot {

enum class DifficultyChangeType : int {
    Increase = 0,
    Decrease = 1,
};

/// One step of the adaptive bot's in-battle difficulty schedule: after a
/// random delay in [DelayMinInS, DelayMaxInS] the difficulty changes one way
/// (`SmartBotDifficulty::DifficultyChangeDelays` once the bot brings its
/// difficulty class).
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
    static constexpr std::pair<Vantu::SmartBot::DifficultyChangeType, const char*> entries[] = {
        {Vantu::SmartBot::DifficultyChangeType::Increase, "Increase"},
        {Vantu::SmartBot::DifficultyChangeType::Decrease, "Decrease"},
    };
};
