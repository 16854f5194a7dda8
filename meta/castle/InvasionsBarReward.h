#pragma once
// One step of the invasions' raid-points bar: the reward and the share of
// the bar at which it is reached. Held by InvasionsConfig.

#include <string>

#include <engine/serialization/FieldVisitor.h>
#include "meta/RewardData.h"

namespace Vantu::Managers {

struct InvasionsBarReward {
    Vantu::RewardData RewardData;
    /// 0 to 1.
    float Percentage = 0.0f;
    /// Sprite name.
    std::string Icon;

    VANTU_RECORD(RewardData, Percentage, Icon)
};

}  // namespace Vantu::Managers
