#pragma once
// The castles the player builds, one per location: what each costs in bricks,
// the coins its battles pay, and how the bot's cards grow with it. Read by
// the castles manager; towers read whether castle defence is on (so it lives in core).

#include <vector>

#include "core/config/Config.h"
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"

namespace Vantu::Configs {

/// The coin amounts one castle pays, and its shop factors.
struct RewardSettings {
    int CoinsWin = 0;
    int CoinsSmallBunch = 0;
    int CoinsBigBunch = 0;
    int CoinsByDefenceLevel = 0;
    float ShopCoinsFactor = 0.0f;
    float ShopDailyOffersFactor = 0.0f;
    float ShopDailyOffersCostFactor = 0.0f;

    VANTU_RECORD(CoinsWin, CoinsSmallBunch, CoinsBigBunch, CoinsByDefenceLevel, ShopCoinsFactor,
                 ShopDailyOffersFactor, ShopDailyOffersCostFactor)
};

/// The level the bot's card of one unit aims at while this castle is built.
struct CastleCardProgressionData {
    MortalEntityType UnitType = MortalEntityType::None;
    int TargetLevel = 0;
    Vector2 MinMaxLevel;

    VANTU_RECORD(UnitType, TargetLevel, MinMaxLevel)
};

struct CastleData {
    int LocationIndex = 0;
    int BricksCost = 0;
    int BonusLevelCoinsReward = 0;
    RewardSettings Rewards;
    std::vector<CastleCardProgressionData> BotCardDatas;
    /// Not read.
    float ProgressionRiseFactor = 0.0f;

    const RewardSettings& GetRewards() const { return Rewards; }

    VANTU_RECORD(LocationIndex, BricksCost, BonusLevelCoinsReward, Rewards, BotCardDatas, ProgressionRiseFactor)
};

class CastlesConfig : public Config {
public:
    /// Reward of a built castle part (at least 1).
    int RewardByPartCompleted = 10;
    /// Reward of a finished castle (at least 1).
    int RewardByCastleCompleted = 20;
    bool UseCastleDefence = false;
    std::vector<CastleData> TutorialCastleDatas;
    std::vector<CastleData> LoopCastleDatas;

    /// Keeps the two rewards at 1 or more.
    void OnEnable() override;

    VANTU_FIELDS(Config, RewardByPartCompleted, RewardByCastleCompleted, UseCastleDefence, TutorialCastleDatas,
                 LoopCastleDatas)
};

}  // namespace Vantu::Configs
