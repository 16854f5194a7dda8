/*
 * Moves the adaptive difficulty index and picks the story or PvP record. The index is read and
 * written through virtual methods, so the same arithmetic serves both records.
 */
#include "battle/config/DifficultyConfig.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/managers/LevelsManager.h"

void DifficultyConfig::AdaptiveDifficultyData::ResetValue() { SetCurrentIndex(StartIndex); }

void DifficultyConfig::AdaptiveDifficultyData::SetValue(int value) { SetCurrentIndex(Clamp(value)); }

void DifficultyConfig::AdaptiveDifficultyData::ChangeValue(int direction) {
    int index = GetCurrentIndex();
    // With a maximum of 10 and 3 steps per win, index 9 becomes 12 here and is stored as 10.
    index = direction > 0 ? index + IndexIncreasePerWin : index - IndexDecreasePerLose;
    SetCurrentIndex(Clamp(index));
}

int DifficultyConfig::AdaptiveDifficultyData::Clamp(int index) const {
    if (index < StartIndex) return StartIndex;
    if (index > MaxIndex) return MaxIndex;
    return index;
}

DifficultyConfig::AdaptiveDifficultyData& DifficultyConfig::GetCurrentAdaptiveDifficultyData() {
    const Vantu::IGameService* game = Vantu::Services::Game();
    // The level type is asked for only once a game is loaded.
    const bool pvp = game != nullptr && game->IsGameLoaded() && Vantu::Managers::LevelsManager::IsPvPLevel();
    if (pvp) return AdaptivePvP;
    return AdaptiveStory;
}
