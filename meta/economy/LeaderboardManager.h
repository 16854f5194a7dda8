#pragma once
#include "meta/config/LeaderboardConfig.h"

namespace Vantu::Managers {

/// The leagues, as far as battle and chests ask: the player's league by
/// score (the saved stars) and its index counted from the bottom league.
class LeaderboardManager {
public:
    using League = LeaderboardConfig::League;

    /// The player's score: the saved stars.
    static int GetUserScore();
    /// The league whose band holds `score` (above its minimum, up to its
    /// maximum; a negative score is the player's). With none holding it: the
    /// last league for a score of 0 or less, else the first. Null when no
    /// leagues are configured.
    static const League* GetUserLeague(int score = -1);
    /// 0 for the bottom league, counting upwards; 0 without leagues.
    static int GetUserLeagueIndex();
};

}  // namespace Vantu::Managers
