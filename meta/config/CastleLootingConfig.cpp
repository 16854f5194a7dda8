/*
 * Looks up loot rewards by id and works out the speed of the bricks counter. The static
 * GetRewardData calls find the config in force and pass the id to RewardAt, which reads that one
 * config. OnEnable brings reward counts and bar shares into range in place.
 */
#include "meta/config/CastleLootingConfig.h"

#include <algorithm>
#include <cmath>

#include "core/config/Configs.h"
#include <engine/math/Mathf.h>

namespace Vantu::Configs {

CastleLootRewardInfo CastleLootingConfig::GetRewardData(const CastleLootBarData::BarReward& barReward) {
    return GetRewardData(barReward.RewardId.Id);
}

CastleLootRewardInfo CastleLootingConfig::GetRewardData(int castleLootRewardId) {
    const CastleLootingConfig* config = Get<CastleLootingConfig>();
    if (config == nullptr) return {};
    return config->RewardAt(castleLootRewardId);
}

CastleLootRewardInfo CastleLootingConfig::RewardAt(int castleLootRewardId) const {
    if (Rewards.empty()) return {};
    const int last = static_cast<int>(Rewards.size()) - 1;
    // With 5 rewards, id 9 gives entry 4 and id -1 gives entry 0. An empty list has to return
    // earlier, as last would be -1.
    return Rewards[static_cast<std::size_t>(std::clamp(castleLootRewardId, 0, last))];
}

float CastleLootingConfig::GetBPS(float inputAmount) const {
    const float minBps = static_cast<float>(_minBPS);
    // NaN fails every ordered comparison, so it would pass through the clamp below into the
    // result.
    if (std::isnan(inputAmount)) return minBps;
    // The upper bound never below the lower one, so a mistuned asset cannot
    // make the clamp undefined; a zero range gives the slowest speed.
    const float maxAmount = std::max(static_cast<float>(_maxBricksAmountBPS), minBps);
    // Amounts under _minBPS count as _minBPS: with the defaults, 50 bricks become 70, t is 0 and
    // the speed is 70.
    const float amount = std::clamp(inputAmount, minBps, maxAmount);
    const float t = maxAmount > 0.0f ? Mathf::Clamp01((amount - minBps) / maxAmount) : 0.0f;
    return minBps + static_cast<float>(_maxBPS - _minBPS) * t;
}

void CastleLootingConfig::OnEnable() {
    for (CastleLootRewardInfo& reward : Rewards) reward.Count = std::max(reward.Count, 1);
    // Pointers let one loop edit both member lists; a list of vectors would hold copies.
    for (std::vector<CastleLootBarData>* bars : {&TutorialLootDatas, &RandomLootDatas}) {
        for (CastleLootBarData& bar : *bars) {
            for (CastleLootBarData::BarReward& step : bar.BarRewards) step.Percentage = Mathf::Clamp01(step.Percentage);
        }
    }
}

}  // namespace Vantu::Configs
