// The shipped remote data holds together: every registry loads, every entry
// names a real version, every listed asset resolves, and the SDK's shipped
// game configuration reads cleanly and selects no version.

#include "core/config/Configs.h"
#include "entities/units/UnitsStatsTypes.h"
#include "battle/config/BattleConfigTypes.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/RemoteGameConfig.h"
#include "core/config/remote/RemotePoolConfig.h"
#include "entities/units/RemoteStatsConfig.h"
#include "core/config/remote/RemoteTypes.h"
#include "core/config/remote/RemoteVersionConfigs.h"

#include "tests/support/ScenarioTest.h"

#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/sdk/LocalPublisherSdk.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace Vantu;

namespace {

class ShippedRemoteDataTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Configs::RegisterBattleConfigTypes();
        Remote::RegisterRemoteTypes();
        RegisterUnitsStatsTypes();  // the remote stats registry and the unit settings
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

/// Every leaf of a data file by its JSON pointer, without the authors' notes.
std::map<std::string, nlohmann::json> LeavesOf(const std::string& resourcePath) {
    std::ifstream file(std::string(VANTU_SOURCE_DIR) + "/data/resources/" + resourcePath + ".json");
    const nlohmann::json flat = nlohmann::json::parse(file).flatten();
    std::map<std::string, nlohmann::json> leaves;
    for (const auto& [pointer, value] : flat.items()) {
        if (pointer.find("_comment") == std::string::npos) leaves.emplace(pointer, value);
    }
    return leaves;
}

// The version-2 GameConfig is a whole copy of the plain one (assets cannot
// inherit), so an edit to one that misses the other would change version 2
// silently: the two may differ only in the value the version is about.
TEST_F(ShippedRemoteDataTest, TheVersionTwoGameConfigDiffersFromThePlainOneOnlyInThePlayersEnergyRegeneration) {
    const std::map<std::string, nlohmann::json> plain = LeavesOf("GameConfig");
    const std::map<std::string, nlohmann::json> remote = LeavesOf("Remote/V2/GameConfig");
    ASSERT_FALSE(plain.empty());
    const std::string changed = "/EnergySettings/EnergyDatas/0/EnergyRegenSpeed";

    std::vector<std::string> differing;
    for (const auto& [pointer, value] : plain) {
        auto found = remote.find(pointer);
        if (found == remote.end() || found->second != value) differing.push_back(pointer);
    }
    for (const auto& [pointer, value] : remote) {
        if (plain.count(pointer) == 0) differing.push_back(pointer);
    }
    EXPECT_EQ(differing, std::vector<std::string>{changed});
    ASSERT_EQ(plain.count(changed), 1u);
    ASSERT_EQ(remote.count(changed), 1u);
    EXPECT_EQ(plain.at(changed).get<double>(), 6.0);
    EXPECT_EQ(remote.at(changed).get<double>(), 6.5);
    EXPECT_EQ(plain.at("/EnergySettings/EnergyDatas/0/ArmyType").get<int>(), 1);  // the player's side
}

}  // namespace
