#pragma once
#include "core/storage/StatisticStorage.h"

namespace Vantu::Managers {

/// What the player does across battles and days: wins, defeats and battles
/// by mode, the win streak, PvP wins per castle, what was collected, killed
/// and spent, rewarded advertisements by place, skip tokens, the days since
/// the first start and a random identity drawn once per save. It also raises
/// the day change once per new game day and counts the season's mission
/// counters. Static; the counters live in the statistics and missions records,
/// the session counters only for the run.
class StatisticManager {
public:
    using WinRateStatistic = ::Vantu::Managers::WinRateStatistic;

    /// Subscribes every handler once; the managers' bootstrap calls it at start-up.
    static void Init();

    static int GetUserRandomID();

    /// The story levels' record when `defaultMode`, else the one of all other levels.
    static WinRateStatistic& GetWinRateStatistic(bool defaultMode);
    static int GetUserWinsCount(bool defaultMode);
    static int GetUserLosesCount(bool defaultMode);

    static int GetUserCurrentWinStreak();
    static int GetUserCardPacksCount();
    static int GetPassedDefaultLevelsCount();
    static int GetPassedLevelsWithoutMultiplier();
    static int GetCurrentCastlePvpWins();
    static int GetPreviousCastlePvpWins();

    static int GetUserSessionWinsCount();
    static int GetUserSessionLosesCount();
    static int GetUserSessionBattlesCount();
    static int GetUserSessionStoryLosesStreak();
    /// Battles of this run since the streak was last reset.
    static int GetUserSessionShieldsStreak();
    /// A broken shield ends the session's streak.
    static void ResetUserSessionShieldsStreak();

    /// The game day: 1 on the calendar day of the first start, one more at
    /// every midnight since.
    static int GetDayFromLogin();
    /// The once-a-second check: raises the day change when the game day
    /// differs from the last one it was raised for.
    static void UpdateStatistic();

    /// Queues the statistics and missions records for saving.
    static void SaveStorage();

    /// Unsubscribes everything, stops the updater and clears the session.
    static void ResetForTests();
};

}  // namespace Vantu::Managers
