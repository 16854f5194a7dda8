#include "meta/economy/LeaderboardManager.h"

#include "core/config/Configs.h"
#include "core/storage/GameStorage.h"

namespace Vantu::Managers {

int LeaderboardManager::GetUserScore() { return GameStorage::Data().Stars; }

const LeaderboardManager::League* LeaderboardManager::GetUserLeague(int score) {
    const LeaderboardConfig* config = Configs::Get<LeaderboardConfig>();
    if (config == nullptr || config->Leagues.empty()) return nullptr;
    if (score < 0) score = GetUserScore();
    for (const League& league : config->Leagues) {
        if (score > league.Points.x && score <= league.Points.y) return &league;
    }
    return score <= 0 ? &config->Leagues.back() : &config->Leagues.front();
}

int LeaderboardManager::GetUserLeagueIndex() {
    const League* league = GetUserLeague(-1);
    if (league == nullptr) return 0;
    const auto& leagues = Configs::Get<LeaderboardConfig>()->Leagues;
    const auto position = static_cast<int>(league - leagues.data());
    return static_cast<int>(leagues.size()) - 1 - position;
}

}  // namespace Vantu::Managers
