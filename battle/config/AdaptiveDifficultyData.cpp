#include "battle/config/DifficultyConfig.h"

void DifficultyConfig::AdaptiveDifficultyData::ResetValue() { SetCurrentIndex(StartIndex); }

void DifficultyConfig::AdaptiveDifficultyData::SetValue(int value) { SetCurrentIndex(Clamp(value)); }

void DifficultyConfig::AdaptiveDifficultyData::ChangeValue(int direction) {
    int index = GetCurrentIndex();
    index = direction > 0 ? index + IndexIncreasePerWin : index - IndexDecreasePerLose;
    SetCurrentIndex(Clamp(index));
}

int DifficultyConfig::AdaptiveDifficultyData::Clamp(int index) const {
    if (index < StartIndex) return StartIndex;
    if (index > MaxIndex) return MaxIndex;
    return index;
}
