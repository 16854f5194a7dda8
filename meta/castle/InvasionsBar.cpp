// The raid-points bar: points from revenged raids fill it, its steps pay
// rewards, and it starts over every BarUpdateTime seconds.

#include "core/managers/InvasionsManager.h"

#include "meta/castle/CastlesManager.h"
#include "meta/castle/InvasionsBarReward.h"
#include "meta/castle/InvasionsState.h"
#include "meta/config/InvasionsConfig.h"

#include "core/config/CastlesConfig.h"

#include <algorithm>

namespace Vantu::Managers {

namespace {

using namespace InvasionsState;

const std::vector<InvasionsBarReward>& Steps() {
    static const std::vector<InvasionsBarReward> none;
    const InvasionsConfig* config = Config();
    return config != nullptr ? config->RewardsData : none;
}

bool SameStep(const InvasionsBarReward& a, const InvasionsBarReward& b) {
    return a.RewardData.RewardType == b.RewardData.RewardType && a.RewardData.Count == b.RewardData.Count &&
           a.Percentage == b.Percentage && a.Icon == b.Icon;
}

// The step's index in the bar, found by value; -1 when the bar has no such step.
int IndexOf(const InvasionsBarReward& barReward) {
    const auto& steps = Steps();
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (SameStep(steps[k], barReward)) return static_cast<int>(k);
    }
    return -1;
}

int BarUpdateTime() {
    const InvasionsConfig* config = Config();
    return config != nullptr ? config->BarUpdateTime : 0;
}

}  // namespace

void InvasionsManager::AddInvasionPoints(int points) {
    Data().ReceivedPoints += points;
    Save();
}

int InvasionsManager::GetCollectedPointsCount() { return Data().ReceivedPoints; }

int InvasionsManager::GetBarPointsLength() {
    const InvasionsConfig* config = Config();
    return config != nullptr ? config->BarLengthInPoints : 0;
}

const std::vector<InvasionsBarReward>& InvasionsManager::GetBarRewardsData() { return Steps(); }

float InvasionsManager::GetBarPassProgress() {
    const int length = GetBarPointsLength();
    // A bar of no length holds nothing to pass.
    if (length <= 0) return 0.0f;
    return static_cast<float>(Data().ReceivedPoints) / static_cast<float>(length);
}

std::int64_t InvasionsManager::GetBarRemainingTime() {
    return Data().LastBarCreateTime + BarUpdateTime() - Now();
}

void InvasionsManager::UpdatePoints() {
    auto& data = Data();
    if (data.LastBarCreateTime <= 0 || GetBarRemainingTime() <= 0) {
        ResetRewards();
        return;
    }
    // A clock set back before the bar began would hold the bar for as long as
    // it was moved back; the bar keeps its points and runs from now.
    if (data.LastBarCreateTime > Now()) {
        data.LastBarCreateTime = Now();
        Save();
    }
}

void InvasionsManager::ResetRewards() {
    auto& data = Data();
    data.ReceivedPoints = 0;
    data.CollectedRewardIndex = -1;
    data.LastBarCreateTime = Now();
    Save();
}

bool InvasionsManager::IsRewardCollected(const InvasionsBarReward& barReward) {
    const int index = IndexOf(barReward);
    return index >= 0 && Data().CollectedRewardIndex >= index;
}

bool InvasionsManager::IsRewardReadyToCollect(const InvasionsBarReward& barReward) {
    return !IsRewardCollected(barReward) && GetBarPassProgress() >= barReward.Percentage;
}

std::vector<InvasionsBarReward> InvasionsManager::GetUncollectedRewards() {
    std::vector<InvasionsBarReward> ready;
    for (const InvasionsBarReward& step : Steps()) {
        if (IsRewardReadyToCollect(step)) ready.push_back(step);
    }
    return ready;
}

void InvasionsManager::RewardCollected(const InvasionsBarReward& barReward) {
    const int index = IndexOf(barReward);
    // A step the bar does not hold marks nothing (it would clear the collected steps).
    if (index < 0) return;
    Data().CollectedRewardIndex = index;
    Save();
}

bool InvasionsManager::IsRewardsShowPredicted() {
    const auto& steps = Steps();
    const int collected = Data().CollectedRewardIndex;
    if (collected >= static_cast<int>(steps.size()) - 1) return false;
    int points = Data().ReceivedPoints;
    for (const InvasionData& raid : Data().Invasions) {
        if (raid.InvasionState == InvasionState::Revenged) points += GetPointsRewardCount(raid);
    }
    const InvasionsBarReward& next = steps[static_cast<std::size_t>(std::max(collected + 1, 0))];
    return next.Percentage * static_cast<float>(GetBarPointsLength()) < static_cast<float>(points);
}

int InvasionsManager::GetRewardCount(const InvasionsBarReward& barReward) {
    return CastlesManager::GetCurrentCastleData().Rewards.CoinsBigBunch * barReward.RewardData.Count;
}

}  // namespace Vantu::Managers
