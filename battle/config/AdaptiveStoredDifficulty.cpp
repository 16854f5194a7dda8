#include "battle/config/DifficultyConfig.h"

#include "core/storage/GameStorage.h"

// The adaptive indexes live in the game record so that they survive runs;
// queueing the record for saving is left to whoever changed them.

int DifficultyConfig::AdaptiveStoryDifficulty::GetCurrentIndex() const {
    return Vantu::GameStorage::Data().StoryCurrentDifficultyIndex;
}

void DifficultyConfig::AdaptiveStoryDifficulty::SetCurrentIndex(int index) {
    Vantu::GameStorage::Data().StoryCurrentDifficultyIndex = index;
}

int DifficultyConfig::AdaptivePvPDifficulty::GetCurrentIndex() const {
    return Vantu::GameStorage::Data().PvPCurrentDifficultyIndex;
}

void DifficultyConfig::AdaptivePvPDifficulty::SetCurrentIndex(int index) {
    Vantu::GameStorage::Data().PvPCurrentDifficultyIndex = index;
}
