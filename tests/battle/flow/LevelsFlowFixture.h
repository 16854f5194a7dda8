#pragma once
// A small world for the levels manager and the locations service: the
// storages in a temporary save folder, the event hubs, a levels config made
// in code, a scene service that tells a battle from the menu, a game service
// that reads the save's level, and a remote reader whose values the test sets.
#include "battle/config/LevelsConfig.h"
#include "core/app/IGameService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/LevelOverrides.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/events/EventsService.h"
#include "core/managers/LevelsManager.h"
#include "core/storage/BotStorage.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"

#include "tests/support/BattleSceneFake.h"
#include "tests/support/ScenarioTest.h"

#include <engine/platform/Application.h>
#include <engine/resources/ScriptableObject.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace LevelsFlow {

/// The player's level from the save; the battle's result as the test sets it.
class FakeGame : public Vantu::IGameService {
public:
    bool victory = false;

    int Level() const override { return Vantu::GameStorage::Data().Level; }
    bool IsVictory() const override { return victory; }
    void Init() override {}
    void DeInit() override {}
};

/// The remote default level duration and level overrides; no overrides
/// while `overrides` is null.
class FakeRemote : public Vantu::Remote::RemoteVariables {
public:
    int defaultLevelDuration = 120;
    Vantu::Remote::LevelOverrides* overrides = nullptr;

    int GetIntValue(RemoteIntValue type, int defaultValue) override {
        return type == RemoteIntValue::DefaultLevelDuration ? defaultLevelDuration : defaultValue;
    }
    float GetFloatValue(RemoteFloatValue, float defaultValue) override { return defaultValue; }
    RemoteJson* GetJsonValue(std::type_index type) override {
        return type == std::type_index(typeid(Vantu::Remote::LevelOverrides)) ? overrides : nullptr;
    }
};

class Fixture : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        Vantu::RegisterStorageTypes();
        Vantu::EventsService::CollectEvents();
        Vantu::Configs::Set<Vantu::Remote::RemoteVersionConfigs>(versions.get());
        Vantu::Configs::Set<::LevelsConfig>(config.get());
        Vantu::Services::Provide<Vantu::ISceneService>(&scenes);
        Vantu::Services::Provide<Vantu::IGameService>(&game);
        Vantu::Services::Provide<Vantu::Remote::RemoteVariables>(&remote);
        Vantu::Managers::LevelsManager::Init();
        Vantu::Managers::JourneyManager::Init();
    }

    void TearDown() override {
        Vantu::Configs::Set<::LevelsConfig>(nullptr);
        ScenarioTest::TearDown();
    }

    /// A story entry of `type` playing scene `scene`.
    static Vantu::LevelData Entry(Vantu::LevelType type, const std::string& scene) {
        Vantu::LevelData data;
        data.LevelType = type;
        data.scene.ScenePath = scene;
        return data;
    }

    /// `count` castle saves: one is the first castle, more are later ones.
    static void SetCastles(int count) {
        Vantu::CastlesStorage::Data().CastleSaves.assign(static_cast<std::size_t>(count),
                                                         Vantu::CastlesStorage::CastleSave{});
    }

    /// A cycle of one entry, `type`, and the saved position on it.
    void SetExtraBot(Vantu::ExtraBotType type) {
        config->ExtraBotLevels = {{type, 1}};
        Vantu::BotStorage::Data().CurrentExtraBotIndex = 1;
    }

    std::unique_ptr<Vantu::Remote::RemoteVersionConfigs> versions =
        ScriptableObject::CreateInstance<Vantu::Remote::RemoteVersionConfigs>();
    std::unique_ptr<::LevelsConfig> config = ScriptableObject::CreateInstance<::LevelsConfig>();
    TestSupport::BattleSceneFake scenes{true};
    FakeGame game;
    FakeRemote remote;
};

}  // namespace LevelsFlow
