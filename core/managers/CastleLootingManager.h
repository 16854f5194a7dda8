#pragma once

namespace Vantu::Managers {

/// The castle looting, as far as battle asks: whether a looting runs (from
/// its start until it finishes). The looting flow sets it; until that flow
/// exists nothing starts one.
class CastleLootingManager {
public:
    static bool IsCastleLootingInProgress();
    static void SetCastleLootingInProgress(bool inProgress);

    /// The loot bars filled during this battle's looting; 0 until the
    /// looting flow fills them (tests set it).
    // STAND-IN: castle looting
    static int LastFilledLootbarsCount();
    static void SetLastFilledLootbarsCount(int count);
    /// Seconds of the looting countdown after a winning capture (the
    /// looting config's; 3 without one).
    static float GetVictoryLootingTime();
    /// Moves the game record's looting data on to the next entry and queues
    /// the record for saving (after each won battle's finish screen).
    static void IncreaseLootDataId();
};

}  // namespace Vantu::Managers
