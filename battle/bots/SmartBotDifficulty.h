#pragma once
#include "core/types/SmartBotDifficultySteps.h"
#include "core/config/remote/BattleDifficulty.h"
#include "core/config/remote/BotEffectiveness.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::SmartBot {

/// The adaptive bot's difficulty settings: the default in-battle schedule
/// (no difficulty levels per logic type).
// STAND-IN: adaptive bot
struct SmartBotDifficulty {
    using DifficultyChangeDelays = SmartBot::DifficultyChangeDelays;
    using BattleSpeedVariant = SmartBot::BattleSpeedVariant;

    /// The default of the remote battle-difficulty record.
    Remote::BattleDifficulty BattleDifficultyInfo;

    VANTU_RECORD(BattleDifficultyInfo)
};

/// Holds the default of the remote bot-effectiveness record.
struct SmartBotCardEffectiveness {
    Remote::BotEffectiveness BotEffectiveness;

    VANTU_RECORD(BotEffectiveness)
};

}  // namespace Vantu::SmartBot
