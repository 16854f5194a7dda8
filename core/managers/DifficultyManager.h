#pragma once
#include "core/types/DifficultyData.h"
#include "core/types/EntityTypes.h"
#include "core/types/SmartBotDifficultySteps.h"

#include <map>

class DifficultyConfig;

namespace Vantu::Managers {

/// Keeps the opponent's strength in step with the player. Across battles an
/// adaptive index (one for story battles, one for PvP, kept in the game
/// record) rises on a victory and falls on a defeat, and picks the
/// difficulty record in force: the bot's logic type, the power factor on
/// every enemy unit, the wave and card increments. It decides the bot's
/// upgrade level of every unit type, and within a battle keeps the smart
/// bot's difficulty step and the battle-speed step (both reset on every
/// scene initialisation).
class DifficultyManager {
public:
    using BattleSpeedVariant = SmartBot::BattleSpeedVariant;

    /// Subscribes to the scene initialisation, the battle results and the
    /// enemy units' creation; both steps start at 0. Safe to call again.
    static void Init();

    /// The smart bot plays: the config asks for it, the level is PvP or
    /// default, and the player's story level is above 2. A test's override
    /// (SetSmartBotEnabled) answers instead while set.
    static bool SmartBotEnabled();

    /// The difficulty config; null without one.
    static DifficultyConfig* Config();
    /// The current index of the config's adaptive record in use
    /// (DifficultyConfig::GetCurrentAdaptiveDifficultyData); 0 without a config.
    static int GetCurrentDifficultyIndex();
    /// Both adaptive indexes back to their start; the bot's cards rebuilt when asked.
    static void SetDifficultyIndexToDefault(bool recalculateBotCards);

    /// False when adaptive difficulty is off or there are no records;
    /// otherwise the last record whose ApplyIndex is at most the current
    /// index (record 0 when none is). `inLevelShift` is the in-battle step
    /// either way; nothing applies it to the record yet.
    static bool TryGetCurrentDifficultyLevel(int& index, int& inLevelShift);
    /// The record in force; an all-zero Easy record when there is none.
    static DifficultyData GetCurrentDifficultyData();

    /// The smart bot's in-battle steps: a decrease eases it (+1), an increase hardens it (-1).
    static void DecreaseDifficulty();
    static void IncreaseDifficulty();
    static int SmartBotDifficultyShift();

    /// One battle-speed step further, held at the schedule's last variant.
    static void IncreaseBattleSpeedIndex();
    static int BattleSpeedVariantStep();
    /// The battle-speed variant at the current step of the schedule in force;
    /// the neutral variant without a schedule. A test's override answers instead while set.
    static BattleSpeedVariant GetCurrentBattleSpeedVariant();

    /// The bot's card level of that kind. Built from the level data, the bot
    /// progression or the player's levels on first need; a kind missing from
    /// a table a test has set is a missing-key error (it throws).
    static int GetBotUnitCurrentUpgradeLevel(MortalEntityType unitType);
    /// The current castle's target level for the kind, else the player's own level.
    static int GetCurrentCastleUnitUpgradeLevel(MortalEntityType unitType);
    /// Rebuilds the bot's card levels (also when the deck powers are refreshed).
    static void UpdateBotCards();
    /// The bot progression: levels following the castles ahead of (or behind)
    /// the player's by the record's LevelsCastleIncrement.
    static void CalculateBotUpgrades();
    static const std::map<MortalEntityType, int>& GetBotUpgradedCards();

    /// 1 plus, per available deck unit, 2 + 3 + ... + its level.
    static int GetPlayerDeckRating();
    /// 1 plus, per predicted bot card, 2 + 3 + ... + the bot's level of it.
    static int GetEnemyDeckRating();

    /// diff = |the opponent avatar's rating - the player's score|; true when
    /// the player's score is below the opponent's. False and 0 without an opponent.
    static bool GetOpponentStronger(int& diff);

    /// The battle results (subscribed by Init; callable directly).
    static void OnVictory();
    static void OnDefeat();
    static void OnInit();

    // Test hooks: fixed answers in place of the computed ones.
    static void SetSmartBotEnabled(bool enabled);
    static void SetCurrentBattleSpeedVariant(const BattleSpeedVariant& variant);
    static void SetBotUnitsUpgradeLevels(std::map<MortalEntityType, int> levels);
};

/// 2 + 3 + ... + level: what one card of that level adds to a deck rating (0 at level 1 or below).
int DeckRatingOfLevel(int level);

}  // namespace Vantu::Managers
