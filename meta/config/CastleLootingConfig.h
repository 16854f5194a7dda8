#pragma once
// Castle looting after a victory: how many bricks the looted buildings give,
// the win-streak bonus, the loot bars and their rewards, and how fast the
// bricks counter runs. Read by the castle looting manager; the game service
// waits VictoryLootingTime seconds of looting.

#include <string>
#include <vector>

#include "core/config/Config.h"
#include <engine/serialization/FieldVisitor.h>
#include "core/types/MetaTypes.h"

namespace Vantu {
struct RewardData;
}

namespace Vantu::Configs {

struct RewardSettings;

/// Names an entry of CastleLootingConfig::Rewards by its index.
class CastleLootRewardId {
public:
    int Id = 0;

    VANTU_RECORD(Id)
};

/// One reward a loot bar can hold. Icons are sprite names.
struct CastleLootRewardInfo {
    std::string Name;
    std::string Icon;
    std::string IconReceived;
    Vantu::RewardType RewardType = Vantu::RewardType::None;
    int CustomProperty = 0;
    /// At least 1.
    int Count = 1;
    int TierForUnlock = 0;
    std::vector<float> LootBarChances;

    /// This entry as a reward; the coin bunches become coins, counted by the
    /// rewards of the current castle given.
    Vantu::RewardData GetRewardData(const RewardSettings& castleRewards) const;

    VANTU_RECORD(Name, Icon, IconReceived, RewardType, CustomProperty, Count, TierForUnlock, LootBarChances)
};

/// The rewards along one loot bar, each at its share of the bar.
struct CastleLootBarData {
    struct BarReward {
        /// 0 to 1.
        float Percentage = 0.0f;
        CastleLootRewardId RewardId;

        VANTU_RECORD(Percentage, RewardId)
    };

    std::vector<BarReward> BarRewards;

    VANTU_RECORD(BarRewards)
};

class CastleLootingConfig : public Config {
public:
    int ReferenceBrickBuildingHealth = 20;
    int ReferenceBricks = 1;
    /// Seconds of looting after a victory.
    float VictoryLootingTime = 3.0f;
    int StartWinStreakBricksCastle = 2;
    int UserWinStreakForMultiply = 2;
    float UserWinStreakBricksMultiplier = 2.0f;
    /// Not read.
    int MaxBricksByLevel = 500;
    CastleLootRewardId DefaultVictoryRewardId;
    /// Indexed by reward id.
    std::vector<CastleLootRewardInfo> Rewards;
    std::vector<CastleLootBarData> TutorialLootDatas;
    std::vector<CastleLootBarData> RandomLootDatas;
    /// Bricks per second at the low end of the looting bar.
    int _minBPS = 70;
    /// Bricks per second at the high end.
    int _maxBPS = 200;
    /// The brick amount at which the speed stops rising.
    int _maxBricksAmountBPS = 1000;

    /// The reward of the config in force with that id, the id clamped to the list.
    static CastleLootRewardInfo GetRewardData(const CastleLootBarData::BarReward& barReward);
    static CastleLootRewardInfo GetRewardData(int castleLootRewardId);
    /// The same on this config; an empty record when Rewards is empty.
    CastleLootRewardInfo RewardAt(int castleLootRewardId) const;

    /// Bricks per second of the looting bar for `inputAmount` bricks.
    float GetBPS(float inputAmount) const;

    /// Keeps every reward's Count at 1 or more and bar shares within 0..1.
    void OnEnable() override;

    VANTU_FIELDS(Config, ReferenceBrickBuildingHealth, ReferenceBricks, VictoryLootingTime, StartWinStreakBricksCastle,
                 UserWinStreakForMultiply, UserWinStreakBricksMultiplier, MaxBricksByLevel, DefaultVictoryRewardId,
                 Rewards, TutorialLootDatas, RandomLootDatas, _minBPS, _maxBPS, _maxBricksAmountBPS)
};

}  // namespace Vantu::Configs
