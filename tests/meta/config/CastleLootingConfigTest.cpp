/*
 * Checks the arithmetic and the limits of the looting config: the speed drawn from the bricks, the
 * reward found by an id, the coins that stand for a coin pack, and the ranges enforced after
 * loading. Tests of plain values build a config on the stack, while the test of the static look-up
 * installs one globally and therefore runs in a world fixture. Out-of-range input is expected to
 * give the nearest usable value rather than an error.
 */
#include "meta/config/CastleLootingConfig.h"

#include "core/config/Configs.h"
#include "core/config/CastlesConfig.h"
#include "meta/config/MetaConfigTypes.h"
#include "core/config/remote/RemoteTypes.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "meta/RewardData.h"

#include "tests/support/WorldTest.h"

#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using namespace Vantu::Configs;
using Vantu::RewardData;
using Vantu::RewardType;

// Fields not named here keep their defaults, so a test states only what its reward look-up or
// conversion reads.
CastleLootRewardInfo Reward(std::string name, RewardType type, int count) {
    CastleLootRewardInfo reward;
    reward.Name = std::move(name);
    reward.RewardType = type;
    reward.Count = count;
    return reward;
}

// Adds nothing to WorldTest; it serves the test that installs configs globally.
class CastleLootingConfigTest : public WorldTest {};

}  // namespace

TEST(CastleLootingConfig, LootingSpeedRisesWithTheBricksBetweenItsBounds) {
    const CastleLootingConfig config;
    struct Case {
        float bricks, bps;
    };
    // The share of the way from 70 to 1000 bricks sets the speed between 70 and 190.9. For 535
    // bricks it is (535 - 70) / 930 = 0.5, so 70 + 0.5 * 120.9 = 130.45. Bricks outside the range
    // stop at its ends, and NaN, which compares false with both ends, must give the slowest speed.
    for (const Case& c : {Case{1000.0f, 190.9f}, Case{5000.0f, 190.9f}, Case{70.0f, 70.0f}, Case{0.0f, 70.0f},
                          Case{-50.0f, 70.0f}, Case{535.0f, 130.45f},
                          Case{std::nanf(""), 70.0f}}) {
        SCOPED_TRACE(std::to_string(c.bricks));
        EXPECT_NEAR(config.GetBPS(c.bricks), c.bps, 1e-3f);
    }
}

TEST(CastleLootingConfig, LootingSpeedOfAMistunedRangeIsTheSlowest) {
    CastleLootingConfig config;
    config._maxBricksAmountBPS = 10;  // below _minBPS
    EXPECT_FLOAT_EQ(config.GetBPS(500.0f), 70.0f);
    // Both ends at zero leave a range of no width, where working out the share would divide by
    // zero.
    config._maxBricksAmountBPS = 0;
    config._minBPS = 0;
    EXPECT_FLOAT_EQ(config.GetBPS(500.0f), 0.0f);
}

TEST(CastleLootingConfig, RewardIdIsClampedToTheRewards) {
    CastleLootingConfig config;
    config.Rewards = {Reward("first", RewardType::Coins, 1), Reward("middle", RewardType::Bricks, 5),
                      Reward("last", RewardType::Chest, 1)};
    struct Case {
        int id;
        const char* name;
    };
    for (const Case& c : {Case{-3, "first"}, Case{0, "first"}, Case{1, "middle"}, Case{2, "last"}, Case{3, "last"},
                          Case{100, "last"}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(config.RewardAt(c.id).Name, c.name);
    }
    // Without rewards there is no index to clamp to, so a blank reward is returned instead of
    // reading the empty list.
    EXPECT_TRUE(CastleLootingConfig{}.RewardAt(0).Name.empty());
}

TEST_F(CastleLootingConfigTest, StaticRewardLookUpReadsTheConfigInForce) {
    Vantu::Remote::RegisterRemoteTypes();
    RegisterMetaConfigTypes();
    auto registry = ScriptableObject::CreateInstance<Vantu::Remote::RemoteVersionConfigs>();
    auto config = ScriptableObject::CreateInstance<CastleLootingConfig>();
    config->Rewards = {Reward("coins", RewardType::Coins, 50), Reward("chest", RewardType::Chest, 1)};
    // The registered pointers refer to these local owners, which must outlive the look-ups below.
    Set(registry.get());
    Set(config.get());

    CastleLootBarData::BarReward step;
    // Id 7 is past the two rewards and lands on index 1, the chest. The overload taking a plain
    // number clamps the same way, so -1 gives index 0.
    step.RewardId.Id = 7;
    EXPECT_EQ(CastleLootingConfig::GetRewardData(step).Name, "chest");
    EXPECT_EQ(CastleLootingConfig::GetRewardData(-1).Name, "coins");
}

TEST(CastleLootingConfig, CoinBunchesBecomeTheCastlesCoins) {
    RewardSettings castle;
    castle.CoinsSmallBunch = 120;
    castle.CoinsBigBunch = 400;
    struct Case {
        RewardType type;
        int count;
        RewardData reward;
    };
    // A coin pack takes its amount from the castle and ignores its own count: three big packs
    // still give 400, not 1200. Other types pass through with type and count unchanged.
    for (const Case& c : {Case{RewardType::CoinsSmallPack, 1, {RewardType::Coins, 120}},
                          Case{RewardType::CoinsBigPack, 3, {RewardType::Coins, 400}},
                          Case{RewardType::Coins, 75, {RewardType::Coins, 75}},
                          Case{RewardType::Chest, 2, {RewardType::Chest, 2}}}) {
        SCOPED_TRACE(Vantu::ToString(c.type));
        EXPECT_EQ(Reward("r", c.type, c.count).GetRewardData(castle), c.reward);
    }
}

TEST(CastleLootingConfig, LoadingKeepsCountsAndSharesInRange) {
    auto config = ScriptableObject::CreateInstance<CastleLootingConfig>();
    std::string error;
    ASSERT_TRUE(FromJson(R"({"Rewards": [{"Name": "a", "Count": 0}, {"Name": "b", "Count": 4}],
                             "RandomLootDatas": [{"BarRewards": [{"Percentage": 1.5}, {"Percentage": -0.2}]}]})",
                         *config, &error))
        << error;
    // Called by hand once the fields are filled, since this is the step that applies the limits:
    // counts rise to at least 1 and shares are held within 0 and 1.
    config->OnEnable();
    EXPECT_EQ(config->Rewards[0].Count, 1);
    EXPECT_EQ(config->Rewards[1].Count, 4);
    EXPECT_FLOAT_EQ(config->RandomLootDatas[0].BarRewards[0].Percentage, 1.0f);
    EXPECT_FLOAT_EQ(config->RandomLootDatas[0].BarRewards[1].Percentage, 0.0f);

    auto castles = ScriptableObject::CreateInstance<CastlesConfig>();
    ASSERT_TRUE(FromJson(R"({"RewardByPartCompleted": 0, "RewardByCastleCompleted": -4})", *castles, &error));
    castles->OnEnable();
    // Zero and a negative reward both become 1, so a completed part or castle is never worth
    // nothing.
    EXPECT_EQ(castles->RewardByPartCompleted, 1);
    EXPECT_EQ(castles->RewardByCastleCompleted, 1);
}
