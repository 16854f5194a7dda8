#pragma once
#include "core/types/BattleTypes.h"

#include <string>

namespace Vantu {
struct LevelData;
}  // namespace Vantu

namespace Vantu::Managers {

/// Which kind of level is being played or is about to be played, which story
/// level data belongs to it, how long its timer runs and how much is left;
/// it advances the player's level counters after a battle. Static; Init
/// (from the managers' bootstrap) subscribes it to the scene and battle
/// events.
class LevelsManager {
public:
    static void Init();

    /// The kind of the current level, from the live state: PvP mode, a
    /// revenge, the loaded battle scene's list, the level data, the castle and
    /// the defense slot of the location.
    static LevelType GetCurrentLevelInfo();
    /// Default (or None).
    static bool IsDefaultLevel();
    static bool IsBonusLevel();
    static bool IsDefenseLevel();
    static bool IsJourneyLevel();
    static bool IsRevengeLevel();
    static bool IsPvPLevel();
    /// Default, bonus or journey.
    static bool IsStoryLevel();
    static bool IsExtraBotLevel();
    static bool IsExtraEasyBotLevel();
    static bool IsExtraInsaneBotLevel();
    static bool IsTwoCardsBotLevel();
    static bool IsHardLevel();

    /// The story entry of the player's level (the last entry past the list's
    /// end), with the remote bot overrides written into it; the entry cached
    /// when a battle scene was left unless `update`. Null when the levels
    /// config has no story entry.
    static LevelData* GetCurrentLevelData(bool update);
    /// A copy of the data of the battle just left, with the kind it had.
    static const LevelData& GetPreviousLevelData();
    /// Seconds of the level timer for the current kind.
    static float GetLevelDuration();
    /// Seconds left on the level timer.
    static int GetLevelRemainingTime();
    /// Raises the level counters after a battle (called by the finish screen).
    static void IncreaseLevel();
    /// The kind of the level list that holds `scenePath` (bonus, defense,
    /// journey); false and None when none does.
    static bool TryGetLevelType(const std::string& scenePath, LevelType& levelType);

    /// The kind of the scene loaded last, as the scene-loaded notification
    /// records it; for tests that play a level kind without loading its scene
    /// (it counts only while a battle scene is current).
    static void SetLoadedSceneType(LevelType levelType);
};

/// The journey mission that was started, and the journey's advance.
class JourneyManager {
public:
    static void Init();
    static int GetCurrentJourneyIndex();
    static void StartJourneyLevel();
    static void ResetJourneyLevel();
    static void TryIncreaseJourneyIndex();
    /// -1 while no journey mission was started.
    static int StartedJourneyLevelIndex();
};

/// Level kinds by name.
class LevelTypeExtension {
public:
    /// The first kind whose name equals the text exactly; None when none does.
    static LevelType ParseLevelType(const std::string& typeString);
};

}  // namespace Vantu::Managers
