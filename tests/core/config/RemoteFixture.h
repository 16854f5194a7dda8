#pragma once
// A small world for the config loader and the remote configuration: a
// temporary data folder the test writes its own assets into, a recording
// publisher SDK, and the remote-configuration service started on demand.

#include "core/config/Configs.h"
#include "entities/units/UnitsStatsTypes.h"
#include "battle/config/BattleConfigTypes.h"
#include "core/config/remote/RemoteService.h"
#include "core/config/remote/RemoteTypes.h"
#include "core/storage/StorageTypes.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/WallClock.h>
#include <engine/resources/Resources.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/sdk/RecordingPublisherSdk.h>
#include <engine/serialization/TypeRegistry.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace Vantu::Tests {

/// Config classes of the tests' own, one deriving from the other.
class ProbeConfig : public Configs::Config {
public:
    int Value = 0;
    VANTU_FIELDS(Configs::Config, Value)
};
class DerivedProbeConfig : public ProbeConfig {};

class RemoteFixture : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterEngineTypes();
        Configs::RegisterBattleConfigTypes();
        Remote::RegisterRemoteTypes();
        RegisterUnitsStatsTypes();  // the remote stats registry and the unit settings
        RegisterStorageTypes();
        TypeRegistry::RegisterAsset<ProbeConfig>("ProbeConfig");
        TypeRegistry::RegisterAsset<DerivedProbeConfig>("DerivedProbeConfig");

        dataRoot = saveDir() / "data";
        std::filesystem::create_directories(dataRoot / "resources");
        Resources::SetDataRoot(dataRoot.string());
        PublisherSdk::SetInstance(&sdk);
        sdk.initialized = true;

        // Every registry present and empty, the debug switch off: tests add versions.
        WriteAsset("RemoteVersionConfigs", R"({"$class": "RemoteVersionConfigs"})");
        WriteAsset("RemoteGameConfig", R"({"$class": "RemoteGameConfig"})");
        WriteAsset("RemotePoolConfig", R"({"$class": "RemotePoolConfig"})");
        WriteAsset("RemoteStatsConfig", R"({"$class": "RemoteStatsConfig"})");
        WriteAsset("GameConfig", R"({"$class": "GameConfig", "IsDebug": false})");
    }

    /// A fresh world over the same data folder and SDK (the files stay).
    void ResetWorld() {
        World::Reset();
        Resources::SetDataRoot(dataRoot.string());
        PublisherSdk::SetInstance(&sdk);
        WallClock::SetSource(&clock());
    }

    /// Writes data/resources/<path>.json.
    void WriteAsset(const std::string& path, const std::string& json) const {
        WriteFile(dataRoot / "resources" / (path + ".json"), json);
    }
    static void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// Creates the service and steps frames until it is ready (at most `maxFrames`).
    RemoteService* StartService(int maxFrames = 10) {
        GameObject* object = GameObject::Create("RemoteService");
        auto* service = object->AddComponent<RemoteService>();
        StepUntil([service] { return service->Inited(); }, maxFrames);
        return service;
    }

    static bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) World::Step();
        return done();
    }

    std::filesystem::path dataRoot;
    RecordingPublisherSdk sdk;
};

}  // namespace Vantu::Tests
