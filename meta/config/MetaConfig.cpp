/*
 * Answers lookups on upgrade costs, card packs and coin rewards. Packs come from the registered
 * config, found by splitting the code into tier and index. The four reward getters read the
 * current castle's record instead, so their results change with the castle.
 */
#include "meta/config/MetaConfig.h"

#include "core/config/CastlesConfig.h"
#include "core/config/Configs.h"
#include "core/managers/CardPacksHelper.h"
#include "meta/castle/CastlesManager.h"

#include <algorithm>

int MetaConfig::UnitUpgradeData::CostAt(const std::vector<int>& costs, int level) {
    if (costs.empty()) return 0;
    const int last = static_cast<int>(costs.size()) - 1;
    // A negative level gives the first entry; with 3 costs, level 5 gives entry 2.
    return costs[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

const MetaConfig::CardsPackData* MetaConfig::FindCardsPack(int packCode) {
    const MetaConfig* config = Vantu::Configs::Get<MetaConfig>();
    if (config == nullptr || packCode < 0) return nullptr;
    int tier = 0;
    int index = 0;
    Vantu::Managers::CardPacksHelper::UnpackCardsCode(packCode, tier, index);
    // The cast turns a negative tier into a huge number, so this one check covers both ends; the
    // index below works alike.
    if (static_cast<std::size_t>(tier) >= config->PackDatas.size()) return nullptr;
    const std::vector<CardsPackData>& packs = config->PackDatas[static_cast<std::size_t>(tier)].CardsPacks;
    // Points into the config's own list, so the caller must not keep it beyond that list.
    return static_cast<std::size_t>(index) < packs.size() ? &packs[static_cast<std::size_t>(index)] : nullptr;
}

int MetaConfig::LevelWinReward() { return Vantu::Managers::CastlesManager::GetCurrentCastleData().Rewards.CoinsWin; }

int MetaConfig::SmallBunchReward() {
    return Vantu::Managers::CastlesManager::GetCurrentCastleData().Rewards.CoinsSmallBunch;
}

int MetaConfig::BigBunchReward() { return Vantu::Managers::CastlesManager::GetCurrentCastleData().Rewards.CoinsBigBunch; }

int MetaConfig::DefenseLevelReward() {
    return Vantu::Managers::CastlesManager::GetCurrentCastleData().Rewards.CoinsByDefenceLevel;
}
