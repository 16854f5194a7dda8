#pragma once
// Invasions and revenge: how many raids a day, their chance and loot, the
// raid-points bar and its rewards, and the revenge factors and costs. Read by
// the invasions manager.

#include <vector>

#include "core/config/Config.h"
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldVisitor.h>
#include "meta/castle/InvasionsBarReward.h"

class InvasionsConfig : public Vantu::Configs::Config {
public:
    /// Raids a day, min and max.
    Vector2 InvasionsCountPerDay;
    /// 0 to 1.
    float InvasionsSuccessChance = 0.0f;
    /// 0 switches invasions off.
    int MaxInvasionsCount = 0;
    /// Share of the castle's bricks cost a raid steals (a fraction), min and max.
    Vector2 StealAmountInPercents;
    int BarLengthInPoints = 0;
    /// Seconds.
    int BarUpdateTime = 0;
    int PointsRewardForSucceed = 0;
    int PointsRewardForFailed = 0;
    std::vector<Vantu::Managers::InvasionsBarReward> RewardsData;
    float RevengeSucceedFactor = 0.0f;
    float RevengeFailFactor = 0.0f;
    int RevengeSucceedCost = 0;
    int RevengeFailCost = 0;

    VANTU_FIELDS(Vantu::Configs::Config, InvasionsCountPerDay, InvasionsSuccessChance, MaxInvasionsCount,
                 StealAmountInPercents, BarLengthInPoints, BarUpdateTime, PointsRewardForSucceed,
                 PointsRewardForFailed, RewardsData, RevengeSucceedFactor, RevengeFailFactor, RevengeSucceedCost,
                 RevengeFailCost)
};
