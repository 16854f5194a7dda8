#pragma once
#include <vector>

#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldVisitor.h>
#include "core/types/MetaTypes.h"

class Sprite;

namespace Vantu::JourneyLevels {

/// One journey mission: what completing it pays and its icons.
struct JourneyMission {
    struct JorneyReward {
        Vantu::RewardType RewardType{};
        int Amount = 0;
        int CardPackCode = 0;

        VANTU_RECORD(RewardType, Amount, CardPackCode)
    };

    std::vector<JorneyReward> RewardDatas;
    AssetRef<Sprite> RewardIcon;
    AssetRef<Sprite> MissionIcon;

    VANTU_RECORD(RewardDatas, RewardIcon, MissionIcon)
};

}  // namespace Vantu::JourneyLevels
