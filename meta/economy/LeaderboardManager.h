#pragma once
#include "meta/config/LeaderboardConfig.h"
#include "meta/economy/LeaderboardMember.h"

#include <utility>
#include <vector>

namespace Vantu::Managers {

/// The leagues and a leaderboard without a server: every league is filled
/// with simulated members whose scores spread over its band of stars, built
/// the same way on every run of a save (seeded with the player's random id).
/// The player's score is the saved stars; it moves through the members.
class LeaderboardManager {
public:
    using League = LeaderboardConfig::League;
    /// Each configured league with its members in descending score, in the
    /// config's order (top league first).
    using LeaguesDictionary = std::vector<std::pair<League, std::vector<LeaderboardMember>>>;

    /// Builds the members and rebuilds them on every remote config reload
    /// (the leagues may change with the config version). Runs again harmlessly.
    static void Init();
    /// (Re)builds every league's members; the game's random sequence goes on
    /// afterwards as if nothing had been drawn.
    static void CreateLeagueMembers();
    static const LeaguesDictionary& GetLeaguesDictionary();
    /// The league's members (found field by field); empty for a league not built.
    static const std::vector<LeaderboardMember>& GetMembersByLeague(const League& league);

    /// The player's score: the saved stars.
    static int GetUserScore();
    /// The league whose band holds `score` (above its minimum, up to its
    /// maximum; a negative score is the player's). With none holding it: the
    /// last league for a score of 0 or less, else the first. Null when no
    /// leagues are configured.
    static const League* GetUserLeague(int score = -1);
    /// 0 for the bottom league, counting upwards; 0 without leagues.
    static int GetUserLeagueIndex();

    /// The place on the whole board that `score` takes (a negative score is
    /// the player's): that of the first member of its league scoring lower,
    /// else of the league's last member. 0 without leagues.
    static int GetUserPlace(int score = -1);
    /// The position (from 1) in `league` of its first member scoring below
    /// `score`; the league's UsersCount (0 for a negative one) when none does.
    static int GetPlaceInLeague(const League& league, int score);

    /// Told by the wallet before it stores a change of stars: a change that
    /// leaves the league raises GameEvents::OnLeagueChanged(previous, next).
    static void StarsCountChanged(int oldCount, int newCount);
};

}  // namespace Vantu::Managers
