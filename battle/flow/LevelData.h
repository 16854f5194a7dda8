#pragma once
#include <vector>

#include "core/types/BattleTypes.h"
#include "core/types/BotSettings.h"
#include "battle/bots/SpawnSettings.h"
#include "core/types/SerializedScene.h"
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"

namespace Vantu {

/// One opponent unit of a story level and its card level (the levels
/// manager will name it `LevelsManager::UnitData`).
struct UnitData {
    MortalEntityType UnitType = MortalEntityType::None;
    int Level = 0;

    VANTU_RECORD(UnitType, Level)
};

/// How hard one story level is (`LevelsManager::DifficultySettings`).
struct DifficultySettings {
    bool IsHardLevel = false;
    int PowerDifference = 0;
    float HpMultiplier = 0.0f;
    float DamageMultiplier = 0.0f;

    VANTU_RECORD(IsHardLevel, PowerDifference, HpMultiplier, DamageMultiplier)
};

/// One entry of the story level list: its kind, battle scene, castle, the
/// opponent's units and waves, and the bricks a victory pays (the levels
/// manager will name it `LevelsManager::LevelData`).
struct LevelData {
    Vantu::LevelType LevelType = Vantu::LevelType::None;
    SerializedScene scene;
    /// The castle the level belongs to, counted from 1: the number of castle
    /// entries a player on this level has (the save migration rebuilds the
    /// castle list to this length).
    int CastleIndex = 0;
    std::vector<Vantu::UnitData> UnitDatas;
    /// The opponent's waves for this level; empty for none.
    AssetRef<Vantu::SpawnSettings> SpawnSettings;
    int BricksReward = 200;
    DifficultySettings DifficultyData;
    Vantu::BotSettings BotSettings;

    VANTU_RECORD(LevelType, scene, CastleIndex, UnitDatas, SpawnSettings,
                 BricksReward, DifficultyData, BotSettings)
};

}  // namespace Vantu
