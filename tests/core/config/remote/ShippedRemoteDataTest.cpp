// The shipped remote data holds together: every registry loads, every entry
// names a real version, every listed asset resolves, and the SDK's shipped
// game configuration reads cleanly and selects no version.

#include "core/config/Configs.h"
#include "core/config/battle/BattleConfigTypes.h"
#include "core/config/battle/GameConfig.h"
#include "core/config/remote/RemoteGameConfig.h"
#include "core/config/remote/RemotePoolConfig.h"
#include "core/config/remote/RemoteStatsConfig.h"
#include "core/config/remote/RemoteTypes.h"
#include "core/config/remote/RemoteVersionConfigs.h"

#include "tests/support/ScenarioTest.h"

#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/sdk/LocalPublisherSdk.h>

#include <gtest/gtest.h>

using namespace Vantu;

namespace {

class ShippedRemoteDataTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Configs::RegisterBattleConfigTypes();
        Remote::RegisterRemoteTypes();
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data"));
    }
};

TEST_F(ShippedRemoteDataTest, EveryRegistryEntryNamesAVersionAndResolves) {
    auto* versions = Configs::Get<Remote::RemoteVersionConfigs>();
    ASSERT_NE(versions, nullptr);
    bool replacesGameConfig = false;
    for (const auto& entry : versions->ConfigVersions) {
        EXPECT_GE(entry.Version, 1);
        for (const auto& asset : entry.Configs) {
            SCOPED_TRACE(asset.path());
            ASSERT_NE(asset.Get(), nullptr);
            if (dynamic_cast<GameConfig*>(asset.Get()) != nullptr) replacesGameConfig = true;
        }
    }
    EXPECT_TRUE(replacesGameConfig);

    auto* game = Configs::Get<Remote::RemoteGameConfig>();
    auto* pools = Configs::Get<Remote::RemotePoolConfig>();
    auto* stats = Configs::Get<Remote::RemoteStatsConfig>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(pools, nullptr);
    ASSERT_NE(stats, nullptr);
    for (const auto& entry : game->GameParamsVersions) EXPECT_GE(entry.Version, 1);
    for (const auto& entry : pools->PoolVersions) {
        EXPECT_GE(entry.Version, 1);
        for (const std::string& path : entry.Poolables) EXPECT_NE(Resources::Load<Pool::Poolable>(path), nullptr) << path;
    }
    for (const auto& entry : stats->StatsVersions) {
        EXPECT_GE(entry.Version, 1);
        for (const auto& entityStats : entry.EntitiesStats) EXPECT_NE(entityStats.Stats.Get(), nullptr);
    }
}

TEST_F(ShippedRemoteDataTest, TheSdksShippedGameConfigurationSelectsNoVersion) {
    LocalPublisherSdk sdk;
    sdk.Initialize();
    EXPECT_EQ(sdk.gameConfig().ConfigVersion, 0);
    EXPECT_EQ(sdk.gameConfig().UpdateNeeded, 0);
    EXPECT_EQ(sdk.gameConfig().NoAdsOfferLevel, 9);
}

}  // namespace
