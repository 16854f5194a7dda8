/*
 * Follows the remote-configuration service from startup to the answers of the registries that
 * depend on it. The service waits for the SDK or a time limit, settles on a config version, and a
 * frame later announces the reload, after the registries have been force updated. A registry then
 * answers with its first entry for that version; before the service is ready it answers false and
 * may log a warning. Tests therefore write assets and set versions before starting the service,
 * and read time from controlled clocks and frame steps.
 */
#include "core/config/Configs.h"
#include "core/config/remote/RemoteGameConfig.h"
#include "core/config/remote/RemotePoolConfig.h"
#include "core/config/remote/RemoteService.h"
#include "entities/units/RemoteStatsConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/storage/GameStorage.h"
#include "core/util/Debug.h"

#include "tests/core/config/RemoteFixture.h"

#include <engine/core/Delegate.h>
#include <engine/loop/Time.h>
#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;

namespace {

class RemoteServiceTest : public Tests::RemoteFixture {
protected:
    Remote::RemoteGameConfig* GameParams() { return Configs::Get<Remote::RemoteGameConfig>(); }

    // Versions 2 and 3 of the game switches; 3 turns the tower lock off.
    void WriteGameParams() {
        // Version 3 appears twice with different switches, so a test can tell the first match from
        // a later one.
        WriteAsset("RemoteGameConfig", R"({"$class": "RemoteGameConfig", "GameParamsVersions": [
            {"Version": 2, "_averageLevelForNewUnits": true},
            {"Version": 3, "_disableTowerLock": true},
            {"Version": 3, "_averageLevelForNewUnits": true}]})");
    }

    // Counts log entries whose message contains the text, so a repeated warning shows up as a
    // higher number.
    int CountLines(const std::string& text) const {
        int count = 0;
        for (const LogEntry& entry : const_cast<RemoteServiceTest*>(this)->log().entries()) {
            if (entry.message.find(text) != std::string::npos) ++count;
        }
        return count;
    }
};

TEST_F(RemoteServiceTest, TheVersionComesFromTheSdkUnlessDebugOrAnOverrideSaysOtherwise) {
    struct Case {
        bool isDebug;
        int overrideVersion;
        int sdkVersion;
        int expected;
    };
    const Case cases[] = {
        {false, -1, 3, 3},  // no override: the SDK's value
        {true, -1, 3, -1},  // debug: the override even when negative
        {false, 2, 5, 2},   // an override of 0 or more wins outside debug too
        {false, 0, 5, 0},
        {true, 4, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("debug " + std::to_string(c.isDebug) + " override " + std::to_string(c.overrideVersion));
        // Each case needs its own world, or the service and the loaded GameConfig of the previous
        // case would still be around. The asset, the override and the SDK value are then set
        // before the service starts.
        ResetWorld();
        WriteAsset("GameConfig", std::string(R"({"$class": "GameConfig", "IsDebug": )") +
                                     (c.isDebug ? "true" : "false") + "}");
        GameStorage::Data().OverrideConfigVersion = c.overrideVersion;
        sdk.config.ConfigVersion = c.sdkVersion;

        RemoteService* service = StartService();
        ASSERT_TRUE(service->Inited());
        // For example, an override of 2 beats the SDK's 5, while -1 outside debug means no
        // override and lets the SDK's 3 through. In debug the -1 itself becomes the version.
        EXPECT_EQ(service->RemoteConfigVersion(), c.expected);
    }
}

TEST_F(RemoteServiceTest, EveryRegistryAnswersWithTheFirstEntryOfTheVersionOrNothing) {
    WriteGameParams();
    sdk.config.ConfigVersion = 3;
    StartService();

    const Remote::RemoteGameConfig::GameParamsVersion* params = nullptr;
    ASSERT_TRUE(GameParams()->TryGetRemoteGameParams(params));
    // The tower lock comes from the first version-3 entry. The average-level switch is set in the
    // second one, so it reads false here: entries of one version are not merged.
    EXPECT_TRUE(params->IsDisableTowerLock());
    EXPECT_FALSE(params->IsAverageLevelForNewUnits());

    // Registries without a version-3 entry give their plain data.
    Pool::Poolable* poolable = nullptr;
    EXPECT_FALSE(Configs::Get<Remote::RemotePoolConfig>()->TryGetRemotePoolable(typeid(Pool::Poolable), poolable));
    EXPECT_EQ(poolable, nullptr);
    MortalEntitySettings* stats = nullptr;
    EXPECT_FALSE(Configs::Get<Remote::RemoteStatsConfig>()->TryGetRemoteStats(MortalEntityType::Knight, stats));
}

TEST_F(RemoteServiceTest, TheStatsOfTheVersionAreFoundByKind) {
    WriteAsset("V2/KnightSettings", R"({"$class": "MortalEntitySettings"})");
    // The knight's entry is placed second, behind one of another type with null stats, so the
    // search has to match the type and not just take the first row.
    WriteAsset("RemoteStatsConfig", R"({"$class": "RemoteStatsConfig", "StatsVersions": [
        {"Version": 2, "EntitiesStats": [{"Type": 2, "Stats": null}, {"Type": 1, "Stats": "V2/KnightSettings"}]}]})");
    sdk.config.ConfigVersion = 2;
    StartService();

    MortalEntitySettings* stats = nullptr;
    ASSERT_TRUE(Configs::Get<Remote::RemoteStatsConfig>()->TryGetRemoteStats(MortalEntityType::Knight, stats));
    // The asset's name is the last part of its path, without the V2 folder.
    EXPECT_EQ(stats->name(), "KnightSettings");
    EXPECT_FALSE(Configs::Get<Remote::RemoteStatsConfig>()->TryGetRemoteStats(MortalEntityType::Wasp, stats));
}

TEST_F(RemoteServiceTest, ARegistryAnswersNothingBeforeTheServiceIsReady) {
    WriteGameParams();
    sdk.config.ConfigVersion = 2;
    const Remote::RemoteGameConfig::GameParamsVersion* params = nullptr;
    // At this point no service exists at all. The second half covers the other case, a service
    // that exists but is still waiting for the SDK.
    EXPECT_FALSE(GameParams()->TryGetRemoteGameParams(params));

    sdk.initialized = false;
    // Three frames are far below the five-second limit after which the service would go on without
    // the SDK.
    RemoteService* service = StartService(3);
    EXPECT_FALSE(service->Inited());
    EXPECT_FALSE(GameParams()->TryGetRemoteGameParams(params));
}

TEST_F(RemoteServiceTest, TheReloadComesOneFrameAfterInitedAndAfterAllFourRegistries) {
    Debug::SetDebugMode(true);
    int reloads = 0;
    int reloadFrame = -1;
    std::size_t reloadLogIndex = 0;
    *RemoteService::OnRemoteConfigsReloaded += Handler<>::Closure(
        1,
        [&] {
            ++reloads;
            reloadFrame = Time::frameCount();
            // Remembers how long the log was when the event fired, so that the check below sees
            // just the lines written before it.
            reloadLogIndex = log().entries().size();
        },
        "test");

    // Started by hand because StartService stops stepping once Inited is true, which is one frame
    // too early to see the reload.
    GameObject* object = GameObject::Create("RemoteService");
    auto* service = object->AddComponent<RemoteService>();
    int initedFrame = -1;
    for (int i = 0; i < 10; ++i) {
        World::Step();
        // Keeps the first frame at which the service reports ready; without the check for a
        // negative value, later frames would overwrite it.
        if (initedFrame < 0 && service->Inited()) initedFrame = Time::frameCount();
    }

    ASSERT_GE(initedFrame, 0);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(reloadFrame, initedFrame + 1);

    std::vector<std::string> updates;
    for (std::size_t i = 0; i < reloadLogIndex; ++i) {
        const std::string& message = log().entries()[i].message;
        if (message.find(" force updated") != std::string::npos) updates.push_back(message);
    }
    const std::string prefix = "Log: <b><color=#FF9900>Remote:</color></b> Remote ";
    // Comparing whole lists fixes the order as well as the number of updates: a missing, repeated
    // or swapped registry fails.
    EXPECT_EQ(updates, (std::vector<std::string>{prefix + "RemoteGameConfig force updated",
                                                 prefix + "RemotePoolConfig force updated",
                                                 prefix + "RemoteStatsConfig force updated",
                                                 prefix + "RemoteVersionConfigs force updated"}));
    EXPECT_TRUE(log().Contains("<b><color=#FF9900>Remote:</color></b> Remote configs version: 0"));
}

TEST_F(RemoteServiceTest, GoesOnWithoutTheSdkAfterFiveSecondsOfRealTime) {
    sdk.initialized = false;
    sdk.config.ConfigVersion = 2;  // what the record holds anyway
    GameObject* object = GameObject::Create("RemoteService");
    auto* service = object->AddComponent<RemoteService>();

    // Headless frames are 1/60 s; the time scale must not matter.
    Time::SetTimeScale(0.0f);
    // 290 frames are about 4.83 seconds, just short of the limit; the next 20 bring the total to
    // 310, or about 5.17 seconds. With the time scale at 0, a wait on scaled time would not end.
    World::StepFrames(290);
    EXPECT_FALSE(service->Inited());
    World::StepFrames(20);
    EXPECT_TRUE(service->Inited());
    EXPECT_EQ(service->RemoteConfigVersion(), 2);
}

TEST_F(RemoteServiceTest, TheNotReadyWarningIsWrittenOncePerRegistryPerWallClockSecond) {
    Debug::SetDebugMode(true);
    // The warning depends on the playing flag, as the last step of this test shows by turning it
    // off.
    Application::SetIsPlaying(true);
    const std::string line = "Log: <b><color=#00FFFF>Remote:</color></b> Trying to get "
                             "Vantu.Remote.RemoteGameConfig, but RemoteService is't available";
    const Remote::RemoteGameConfig::GameParamsVersion* params = nullptr;

    // Three questions at the same clock reading give one line, since the registry remembers when
    // it last warned.
    for (int i = 0; i < 3; ++i) GameParams()->TryGetRemoteGameParams(params);
    EXPECT_EQ(CountLines(line), 1);

    // Another registry keeps its own second.
    Pool::Poolable* poolable = nullptr;
    Configs::Get<Remote::RemotePoolConfig>()->TryGetRemotePoolable(typeid(Pool::Poolable), poolable);
    EXPECT_EQ(CountLines("Vantu.Remote.RemotePoolConfig, but"), 1);

    // One full second is enough to allow the next warning. Of the two questions that follow, the
    // first logs and the second is held back, which makes 2.
    clock().Advance(1.0);
    GameParams()->TryGetRemoteGameParams(params);
    GameParams()->TryGetRemoteGameParams(params);
    EXPECT_EQ(CountLines(line), 2);

    // A forced update forgets the second: the next question may warn again at once.
    GameParams()->ForceUpdateConfig();
    GameParams()->TryGetRemoteGameParams(params);
    EXPECT_EQ(CountLines(line), 3);

    Application::SetIsPlaying(false);
    // Moving the clock on rules out the one-second limit as the cause, so the count staying at 3
    // is due to the playing flag alone.
    clock().Advance(1.0);
    GameParams()->TryGetRemoteGameParams(params);
    EXPECT_EQ(CountLines(line), 3);
}

}  // namespace
