#pragma once
#include "battle/bots/SmartBotSpawnRules.h"
#include "core/types/BotLogicType.h"
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::SmartBot {

/// How the adaptive bot of one logic type plays: its fault chances (in
/// [0, 1]), its waits (pairs of min and max seconds), its energy thresholds
/// and its rules for the two special units.
struct DifficultyLevel {
    BotLogicType BotType = BotLogicType::Easy;
    /// Chance to skip countering a stronger player.
    float CounterSpawnFaultChance = 0.0f;
    /// Chance to aim at the wrong unit class.
    float SpawnClassFaultChance = 0.0f;
    /// Chance to use a wrong wave size; also to ignore the player's drawing while waiting.
    float SpawnCountFaultChance = 0.0f;
    float ReactionFaultChance = 0.0f;
    /// Chance to pick a worse counter unit.
    float SpawnUnitTypeFaultChance = 0.0f;
    /// Below this energy the bot only waits.
    float MinEnergyForSpawnWave = 0.0f;
    Vector2 CounterSpawnDelay{0.3f, 1.0f};
    Vector2 DefaultSpawnDelay{0.5f, 2.0f};
    Vector2 InactionDelay{0.25f, 1.0f};
    Vector2 ReactionDelay{0.1f, 0.35f};
    /// After a wave, the time after which low energy no longer holds the bot back.
    Vector2 IgnoreMinEnergyForSpawnDelay{0.5f, 1.5f};
    /// No in-battle difficulty steps for this level.
    bool DisableDecreaseDifficulty = false;
    float MaxEnergyUseByDefaultWave = 30.0f;
    Vector2 SpellDelayMinMax{0.0f, 4.0f};
    float SpellSpreading = 1.0f;
    SmartBot::BreadSpawnRule BreadSpawnRule;
    SmartBot::ClericSpawnRule ClericSpawnRule;

    VANTU_RECORD(BotType, CounterSpawnFaultChance, SpawnClassFaultChance, SpawnCountFaultChance,
                 ReactionFaultChance, SpawnUnitTypeFaultChance, MinEnergyForSpawnWave, CounterSpawnDelay,
                 DefaultSpawnDelay, InactionDelay, ReactionDelay, IgnoreMinEnergyForSpawnDelay,
                 DisableDecreaseDifficulty, MaxEnergyUseByDefaultWave, SpellDelayMinMax, SpellSpreading,
                 BreadSpawnRule, ClericSpawnRule)
};

}  // namespace Vantu::SmartBot
