#pragma once
#include <vector>

#include "battle/bots/SmartBotDifficultyLevel.h"
#include "core/types/SmartBotDifficultySteps.h"
#include "core/config/remote/BattleDifficulty.h"
#include "core/config/remote/BotEffectiveness.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::SmartBot {

/// The adaptive bot's difficulty: one level per logic type and the default
/// of the remotely replaceable in-battle schedule.
struct SmartBotDifficulty {
    using DifficultyChangeDelays = SmartBot::DifficultyChangeDelays;
    using BattleSpeedVariant = SmartBot::BattleSpeedVariant;
    using DifficultyLevel = SmartBot::DifficultyLevel;

    std::vector<DifficultyLevel> DifficultyLevels;
    /// The default of the remote battle-difficulty record.
    Remote::BattleDifficulty BattleDifficultyInfo;

    /// The first level of that logic type, else the first level. Throws
    /// when there are no levels at all.
    const DifficultyLevel& GetTargetDifficultyLevel(BotLogicType botType) const;
    /// The level of the bot logic type in force (BotsManager::GetCurrentBotLogicType).
    const DifficultyLevel& GetCurrentDifficulty() const;
    /// The in-battle schedule in force: the remote record, else this default.
    const Remote::BattleDifficulty& GetCurrentBattleDifficulty() const;
    /// Seconds until the next in-battle difficulty step, and whether that
    /// step eases the bot. The table is the powerup one while a player
    /// powerup is active; its entry is the one at the in-battle step
    /// (clamped). A level that disables the steps answers "never" (FLT_MAX);
    /// an empty table throws.
    float GetCurrentDecreaseDifficultyDelay(bool& decreaseDifficulty) const;

    VANTU_RECORD(DifficultyLevels, BattleDifficultyInfo)
};

/// Holds the default of the remote bot-effectiveness record.
struct SmartBotCardEffectiveness {
    Remote::BotEffectiveness BotEffectiveness;

    VANTU_RECORD(BotEffectiveness)
};

}  // namespace Vantu::SmartBot
