#include "meta/economy/LeaderboardManager.h"

#include "core/config/Configs.h"
#include "core/storage/GameStorage.h"

namespace Vantu::Managers {

int LeaderboardManager::GetUserScore() { return GameStorage::Data().Stars; }

namespace {

/// The position in `leagues` of the league for `score` (see GetUserLeague); -1 without leagues.
int LeaguePosition(const std::vector<LeaderboardManager::League>& leagues, int score) {
    if (leagues.empty()) return -1;
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        if (score > leagues[i].Points.x && score <= leagues[i].Points.y) return static_cast<int>(i);
    }
    return score <= 0 ? static_cast<int>(leagues.size()) - 1 : 0;
}

}  // namespace

const LeaderboardManager::League* LeaderboardManager::GetUserLeague(int score) {
    const LeaderboardConfig* config = Configs::Get<LeaderboardConfig>();
    if (config == nullptr) return nullptr;
    const int position = LeaguePosition(config->Leagues, score < 0 ? GetUserScore() : score);
    return position < 0 ? nullptr : &config->Leagues[static_cast<std::size_t>(position)];
}

int LeaderboardManager::GetUserLeagueIndex() {
    // One fetch: the league's position is counted in the very list it came from.
    const LeaderboardConfig* config = Configs::Get<LeaderboardConfig>();
    if (config == nullptr) return 0;
    const int position = LeaguePosition(config->Leagues, GetUserScore());
    if (position < 0) return 0;
    return static_cast<int>(config->Leagues.size()) - 1 - position;
}

}  // namespace Vantu::Managers
