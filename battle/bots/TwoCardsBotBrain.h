#pragma once
#include "battle/bots/ClassicModeBotBrain.h"
#include "battle/bots/SmartBotDifficultyLevel.h"
#include "battle/bots/SpawnSettings.h"
#include "core/types/EntityTypes.h"

#include <vector>

namespace Vantu {

/// A classic bot tuned by the smart bot's difficulty level, with the choice
/// of two-card wave sets from the waves config: the bot's cards are changed
/// so that they match one set the player's unlocked units can face.
class TwoCardsBotBrain : public ClassicModeBotBrain {
public:
    SmartBot::DifficultyLevel DifficultyLevel;

    /// The difficulty level in force, and the drawer with the smart bot's positions.
    void InitDrawer() override;
    /// Within the difficulty level's range.
    float GetSpellDelay() override;
    /// Within the difficulty level's spread, on the ground.
    Vector3 GetSpellSpreading() override;

    /// The distinct unit kinds of the settings' waves, in wave order.
    static std::vector<MortalEntityType> GetUnitsFromWaves(const SpawnSettings& settings);
    /// The list without the settings that hold a unit the player has not unlocked.
    static std::vector<const SpawnSettings*> RemoveUnavailableWaves(std::vector<const SpawnSettings*> settings);
    /// A random available two-card set with a wave of `unitType`.
    static bool TryGetAvailableWavesWithUnit(MortalEntityType unitType, const SpawnSettings*& settings);
    /// A random available two-card set; null when none is left.
    static const SpawnSettings* GetRandomAvailableWaves();
    /// A random available set that holds every selected unit; null when none does.
    static const SpawnSettings* GetSpawnSettingsForUnits(const std::vector<MortalEntityType>& selectedUnits);
    /// The bot's cards changed to match a two-card set, with whether each
    /// card of the answer is one of that set's.
    static std::vector<MortalEntityType> GetBotCards(const std::vector<MortalEntityType>& currentBotCards,
                                                     std::vector<bool>& matchList);
};

}  // namespace Vantu
