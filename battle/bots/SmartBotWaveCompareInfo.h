#pragma once
#include "core/types/EntityTypes.h"

namespace Vantu::SmartBot {

/// One candidate counter wave of the adaptive bot: the card, its matchup
/// ratio against the target, how many units it takes and what they cost.
struct WaveCompareInfo {
    MortalEntityType UnitType = MortalEntityType::None;
    float Ratio = 0.0f;
    float TotalEnergyCost = 0.0f;
    int UnitsCount = 0;

    void Set(const WaveCompareInfo& from) { *this = from; }
    /// Whether this candidate wins over `other`: the same card (a fresher
    /// count of it), or one that costs less in all.
    bool IsPriorityOver(const WaveCompareInfo& other) const;
};

}  // namespace Vantu::SmartBot
