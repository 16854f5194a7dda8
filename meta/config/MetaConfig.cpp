#include "meta/config/MetaConfig.h"

#include "core/config/CastlesConfig.h"
#include "meta/castle/CastlesManager.h"

#include <algorithm>

int MetaConfig::UnitUpgradeData::CostAt(const std::vector<int>& costs, int level) {
    if (costs.empty()) return 0;
    const int last = static_cast<int>(costs.size()) - 1;
    return costs[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

int MetaConfig::LevelWinReward() { return Vantu::Managers::CastlesManager::GetCurrentCastleData().Rewards.CoinsWin; }

int MetaConfig::SmallBunchReward() {
    return Vantu::Managers::CastlesManager::GetCurrentCastleData().Rewards.CoinsSmallBunch;
}

int MetaConfig::BigBunchReward() { return Vantu::Managers::CastlesManager::GetCurrentCastleData().Rewards.CoinsBigBunch; }

int MetaConfig::DefenseLevelReward() {
    return Vantu::Managers::CastlesManager::GetCurrentCastleData().Rewards.CoinsByDefenceLevel;
}
