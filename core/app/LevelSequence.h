#pragma once
#include "core/app/CurrentInstance.h"
#include "core/app/ILevelSequence.h"

namespace Vantu {

/// Where the current level sequence is reached. The battle flow's sequence
/// sets itself when it is created; outside a battle there is none.
class LevelSequence : public CurrentInstance<ILevelSequence> {
public:
    /// Makes `sequence` the current one. A new sequence means a new battle,
    /// so every side's registry is emptied (nobody is killed).
    static void SetInstance(ILevelSequence* sequence);
};

}  // namespace Vantu
