#pragma once
// A queued reward as a won level grants it: reason Progression, place
// LevelReward, and an explicit pack code unless it is 0.

#include "core/storage/GlobalRewardData.h"

namespace TestSupport {

inline Vantu::Managers::GlobalRewardData LevelRewardData(Vantu::RewardType type, int count, int packCode = 0) {
    Vantu::Managers::GlobalRewardData reward;
    reward.RewardType = type;
    reward.Count = count;
    reward.FlowReason = Vantu::CurrencyFlowReason::Progression;
    reward.FlowPlace = Vantu::CurrencyFlowPlace::LevelReward;
    if (packCode != 0) reward.SetCardPackCode(packCode);
    return reward;
}

}  // namespace TestSupport
