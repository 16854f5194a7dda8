#pragma once
// A leaderboard config of one league spanning every score, whose loot bars
// hold `barBricks` bricks: the least the castle looting needs to size a bar.
#include "core/config/Configs.h"
#include "meta/config/LeaderboardConfig.h"

#include <engine/math/Vector2Int.h>
#include <engine/resources/ScriptableObject.h>

#include <limits>
#include <memory>

namespace TestSupport {

/// Installs the config and hands it back to be kept alive for the test.
inline std::unique_ptr<::LeaderboardConfig> InstallLootBarLeague(int barBricks) {
    auto leagues = ScriptableObject::CreateInstance<::LeaderboardConfig>();
    ::LeaderboardConfig::League league;
    league.Points = Vector2Int(0, std::numeric_limits<int>::max());
    league.BasicLootBarBricks = barBricks;
    leagues->Leagues = {league};
    Vantu::Configs::Set<::LeaderboardConfig>(leagues.get());
    return leagues;
}

}  // namespace TestSupport
