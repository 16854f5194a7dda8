#pragma once
// The leagues of the leaderboard (top league first) and when the leaderboard
// opens. A league's tower health is the base health of every battle tower.

#include <string>
#include <vector>

#include "core/config/Config.h"
#include <engine/math/Color.h>
#include <engine/math/Vector2Int.h>
#include <engine/serialization/FieldVisitor.h>

/// One league: a band of stars and what other parts read of it. Compared
/// field by field; the league-change event carries it by pointer.
class LeaderboardLeague {
public:
    std::string Name;
    /// Localisation key of the name.
    std::string NameId;
    int UsersCount = 0;
    std::string VisualUsersCount;
    /// The league's score range: above x, up to y.
    Vector2Int Points;
    /// Sprite name.
    std::string Icon;
    Color TextColor = Color::clear();
    int TowerHealth = 0;
    int BasicLootBarBricks = 0;

    friend bool operator==(const LeaderboardLeague&, const LeaderboardLeague&) = default;

    VANTU_RECORD(Name, NameId, UsersCount, VisualUsersCount, Points, Icon, TextColor, TowerHealth,
                 BasicLootBarBricks)
};

class LeaderboardConfig : public Vantu::Configs::Config {
public:
    using League = LeaderboardLeague;

    std::vector<League> Leagues;
    int LeaderboardAvailableCastle = 1;
    int LeaderboardAvailableLocationIndex = 2;

    /// Open beyond the castle LeaderboardAvailableCastle; at that castle,
    /// from the level LeaderboardAvailableLocationIndex of its location.
    bool IsLeaderboardAvailable(int castleIndex, int levelIndexInLocation) const;
    /// The same for the current castle and level.
    bool IsLeaderboardAvailable() const;

    VANTU_FIELDS(Vantu::Configs::Config, Leagues, LeaderboardAvailableCastle, LeaderboardAvailableLocationIndex)
};
