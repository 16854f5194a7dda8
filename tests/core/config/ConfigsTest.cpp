#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "entities/units/RemoteStatsConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"

#include "core/util/Debug.h"
#include "tests/core/config/RemoteFixture.h"

#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Vantu;
using Vantu::Tests::DerivedProbeConfig;
using Vantu::Tests::ProbeConfig;

namespace {

class ConfigsTest : public Tests::RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        sdk.config.ConfigVersion = 2;
        WriteAsset("V2/GameConfig", R"({"$class": "GameConfig", "IsDebug": false, "FinishUiDelay": 9})");
    }
    void ListInVersion2(const std::string& assets) {
        WriteAsset("RemoteVersionConfigs",
                   R"({"$class": "RemoteVersionConfigs", "ConfigVersions": [{"Version": 2, "Configs": [)" + assets +
                       "]}]}");
    }

    // Outlives the world, which may still reach a registry set in a test.
    Remote::RemoteVersionConfigs emptyRegistry;
};

TEST_F(ConfigsTest, GivesThePlainAssetUntilTheVersionIsAppliedThenTheVersionsAsset) {
    ListInVersion2(R"("V2/GameConfig")");
    GameConfig* plain = Configs::Get<GameConfig>();
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->FinishUiDelay, 2.0f);

    ASSERT_TRUE(StartService()->Inited());

    GameConfig* versioned = Configs::Get<GameConfig>();
    ASSERT_NE(versioned, nullptr);
    EXPECT_NE(versioned, plain);
    EXPECT_FLOAT_EQ(versioned->FinishUiDelay, 9.0f);
    // The plain asset stays what the class-value look-up gives.
    EXPECT_EQ(Configs::Get<GameConfig>(typeid(GameConfig)), plain);
}

TEST_F(ConfigsTest, AClassTheVersionDoesNotReplaceGivesThePlainInstanceBothWays) {
    ListInVersion2(R"("V2/GameConfig")");
    WriteAsset("ProbeConfig", R"({"$class": "ProbeConfig", "Value": 4})");
    StartService();

    ProbeConfig* viaGet = Configs::Get<ProbeConfig>();
    ASSERT_NE(viaGet, nullptr);
    EXPECT_EQ(viaGet->Value, 4);
    EXPECT_EQ(Configs::Get<ProbeConfig>(typeid(ProbeConfig)), viaGet);
}

TEST_F(ConfigsTest, AMissingAssetIsLookedForOnceAndGivesNothingWithoutAMessage) {
    EXPECT_EQ(Configs::Get<ProbeConfig>(), nullptr);
    // Had it been looked for again, this file would now be found.
    WriteAsset("ProbeConfig", R"({"$class": "ProbeConfig", "Value": 1})");
    EXPECT_EQ(Configs::Get<ProbeConfig>(), nullptr);
    EXPECT_EQ(Configs::Get<ProbeConfig>(typeid(ProbeConfig)), nullptr);
    EXPECT_TRUE(log().errors().empty());
}

TEST_F(ConfigsTest, AnAssetOfAnotherClassIsNotHandedOutAsTheAskedClass) {
    // The class-value look-up gives the asset as the asked type only when it is one.
    WriteAsset("ProbeConfig", R"({"$class": "ProbeConfig", "Value": 1})");
    EXPECT_EQ(Configs::Get<GameConfig>(typeid(ProbeConfig)), nullptr);
    EXPECT_NE(Configs::Get<ProbeConfig>(typeid(ProbeConfig)), nullptr);
}

TEST_F(ConfigsTest, TheRemoteRegistriesAreNeverReplaced) {
    WriteAsset("V2/RemoteStatsConfig", R"({"$class": "RemoteStatsConfig"})");
    ListInVersion2(R"("V2/RemoteStatsConfig", "V2/GameConfig")");
    StartService();
    ASSERT_EQ(Configs::Get<GameConfig>()->FinishUiDelay, 9.0f);  // the version is in force

    auto* stats = Configs::Get<Remote::RemoteStatsConfig>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats, Configs::Get<Remote::RemoteStatsConfig>(typeid(Remote::RemoteStatsConfig)));
    EXPECT_EQ(stats->name(), "RemoteStatsConfig");
}

TEST_F(ConfigsTest, SetReplacesThePlainAssetWhileTheVersionsAssetStillWins) {
    ListInVersion2(R"("V2/GameConfig")");
    GameConfig replacement;
    replacement.FinishUiDelay = 5.0f;
    replacement.IsDebug = false;  // the service reads it to choose the version
    Configs::Set<GameConfig>(&replacement);
    EXPECT_EQ(Configs::Get<GameConfig>(typeid(GameConfig)), &replacement);
    EXPECT_EQ(Configs::Get<GameConfig>(), &replacement);

    StartService();
    EXPECT_FLOAT_EQ(Configs::Get<GameConfig>()->FinishUiDelay, 9.0f);
    EXPECT_EQ(Configs::Get<GameConfig>(typeid(GameConfig)), &replacement);
}

TEST_F(ConfigsTest, AVersionListingTwoOfAClassGivesTheFirstAndDerivedClassesAnswer) {
    WriteAsset("V2/ProbeA", R"({"$class": "DerivedProbeConfig", "Value": 1})");
    WriteAsset("V2/ProbeB", R"({"$class": "ProbeConfig", "Value": 2})");
    ListInVersion2(R"("V2/ProbeA", "V2/ProbeB")");
    WriteAsset("ProbeConfig", R"({"$class": "ProbeConfig", "Value": 0})");
    StartService();

    ProbeConfig* probe = Configs::Get<ProbeConfig>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Value, 1);
    EXPECT_NE(dynamic_cast<DerivedProbeConfig*>(probe), nullptr);
    // The derived asset answers for its own class as well.
    EXPECT_EQ(Configs::Get<DerivedProbeConfig>(), probe);
}

TEST_F(ConfigsTest, AMissingVersionRegistryIsAFatalFault) {
    std::filesystem::remove(dataRoot / "resources" / "RemoteVersionConfigs.json");
    try {
        Configs::Get<GameConfig>();
        FAIL() << "expected a fault";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("RemoteVersionConfigs asset is missing"), std::string::npos);
    }
    // The registries themselves are still reached plainly.
    EXPECT_NE(Configs::Get<Remote::RemoteStatsConfig>(), nullptr);
}

// Get<T>() remembers its answers: each change below must show at the next Get.
TEST_F(ConfigsTest, AnAnswerGivenBeforeAChangeIsNotGivenAfterIt) {
    ListInVersion2(R"("V2/GameConfig")");
    GameConfig* plain = Configs::Get<GameConfig>();
    ASSERT_NE(plain, nullptr);

    GameConfig replacement;
    replacement.IsDebug = false;  // the service reads it to choose the version
    Configs::Set<GameConfig>(&replacement);
    EXPECT_EQ(Configs::Get<GameConfig>(), &replacement) << "a config set after a Get";

    // Another registry set after a Get: its (empty) versions now answer.
    Configs::Set<Remote::RemoteVersionConfigs>(&emptyRegistry);
    StartService();
    EXPECT_EQ(Configs::Get<GameConfig>(), &replacement) << "the new registry lists nothing";
}

TEST_F(ConfigsTest, TheVersionAppliedAfterAGetShowsAtTheNextGet) {
    ListInVersion2(R"("V2/GameConfig")");
    Application::SetIsPlaying(true);  // the not-ready path warns while playing
    GameConfig* plain = Configs::Get<GameConfig>();
    ASSERT_EQ(Configs::Get<GameConfig>(), plain);

    RemoteService* service = StartService();
    ASSERT_TRUE(service->Inited());
    EXPECT_FLOAT_EQ(Configs::Get<GameConfig>()->FinishUiDelay, 9.0f);

    // Forgetting the chosen entry (after the first scene) keeps the answer
    // the registry cached, as before: the version is chosen again anyway.
    Remote::RemoteVersionConfigs::ResetConfigsVersion();
    EXPECT_FLOAT_EQ(Configs::Get<GameConfig>()->FinishUiDelay, 9.0f);

    // A forced update forgets the registry's cache; the version still holds.
    Configs::Get<Remote::RemoteVersionConfigs>()->ForceUpdateConfig();
    EXPECT_FLOAT_EQ(Configs::Get<GameConfig>()->FinishUiDelay, 9.0f);
}

TEST_F(ConfigsTest, AReadyVersionWithoutAnEntryKeepsGivingThePlainAsset) {
    sdk.config.ConfigVersion = 3;  // the registry lists version 2 only
    ListInVersion2(R"("V2/GameConfig")");
    StartService();
    GameConfig* plain = Configs::Get<GameConfig>();
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->FinishUiDelay, 2.0f);
    EXPECT_EQ(Configs::Get<GameConfig>(), plain);
}

TEST_F(ConfigsTest, ARememberedAnswerStillWarnsOncePerSecondWhileTheServiceIsNotReady) {
    Debug::SetDebugMode(true);
    Application::SetIsPlaying(true);
    const auto warnings = [this] {
        int count = 0;
        for (const LogEntry& entry : log().entries()) {
            if (entry.message.find("Vantu.Remote.RemoteVersionConfigs, but RemoteService is't available") !=
                std::string::npos)
                ++count;
        }
        return count;
    };
    GameConfig* plain = Configs::Get<GameConfig>();
    EXPECT_EQ(Configs::Get<GameConfig>(), plain);
    EXPECT_EQ(warnings(), 1);

    clock().Advance(1.0);
    EXPECT_EQ(Configs::Get<GameConfig>(), plain);
    EXPECT_EQ(Configs::Get<GameConfig>(), plain);
    EXPECT_EQ(warnings(), 2);

    Application::SetIsPlaying(false);
    clock().Advance(1.0);
    EXPECT_EQ(Configs::Get<GameConfig>(), plain);
    EXPECT_EQ(warnings(), 2);
}

TEST_F(ConfigsTest, AWorldResetForgetsTheCache) {
    WriteAsset("ProbeConfig", R"({"$class": "ProbeConfig", "Value": 3})");
    ASSERT_EQ(Configs::Get<ProbeConfig>()->Value, 3);
    ResetWorld();
    WriteAsset("ProbeConfig", R"({"$class": "ProbeConfig", "Value": 8})");
    EXPECT_EQ(Configs::Get<ProbeConfig>()->Value, 8);
}

}  // namespace
