#pragma once
#include "core/types/BattleTypes.h"

namespace Vantu::Managers {

/// The kind of the level being played, as far as the battle entities ask.
/// Nothing decides the kind from the level data, PvP and revenge modes and
/// the loaded battle scene: the current level is a story level (Default)
/// unless a test sets it.
// STAND-IN: battle flow
class LevelsManager {
public:
    /// One field: the level's kind.
    struct LevelInfo {
        Vantu::LevelType LevelType = Vantu::LevelType::Default;
    };

    static LevelInfo GetCurrentLevelInfo();
    static bool IsDefaultLevel() { return GetCurrentLevelInfo().LevelType == LevelType::Default; }
    static bool IsDefenseLevel() { return GetCurrentLevelInfo().LevelType == LevelType::Defense; }
    static bool IsJourneyLevel() { return GetCurrentLevelInfo().LevelType == LevelType::Journey; }

    /// Replaces the kind answered until the next world reset.
    static void SetCurrentLevelType(LevelType levelType);
};

}  // namespace Vantu::Managers
