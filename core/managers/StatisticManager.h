#pragma once

namespace Vantu::Managers {

/// The player's statistics, as far as the battle flow asks: the streak of
/// opponents' shields broken in this session. Counted only until the
/// statistics exist.
// STAND-IN: statistics
class StatisticManager {
public:
    /// A broken shield ends the session's streak.
    static void ResetUserSessionShieldsStreak();
    /// How many resets were asked for since start-up.
    static int UserSessionShieldsStreakResets();
};

}  // namespace Vantu::Managers
