#pragma once
#include "core/app/IBattleSequence.h"

namespace Vantu {

/// Where the battle sequence is reached; null outside a classic battle. The
/// battle flow's sequence sets itself when it is created.
class BattleSequence {
public:
    static IBattleSequence* Instance();
    static void SetInstance(IBattleSequence* sequence);
    /// Forgets `sequence` if it is the current one.
    static void ClearInstance(IBattleSequence* sequence);
};

}  // namespace Vantu
