#pragma once
// A world for the statistics manager: a save folder that survives restarts,
// a fake game clock, a game service and locations the test sets, a battle
// scene whose level kind the test picks, and a count of day changes.

#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/managers/StatisticManager.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/GameStorage.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/OffersStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"

#include "tests/support/BattleSceneFake.h"
#include "tests/support/ScenarioTest.h"

#include <engine/core/Delegate.h>
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/platform/FileSystem.h>
#include <engine/platform/WallClock.h>

namespace Vantu::Testing {

class StatisticGame : public IGameService {
public:
    int Level() const override { return level; }
    bool IsVictory() const override { return false; }
    void Init() override {}
    void DeInit() override {}

    int level = 5;
};

class StatisticLocations : public ILocationsService {
public:
    bool tutorial = false;
    bool IsTutorialLevels() override { return tutorial; }
    std::string GetCurrentLocationSceneName() override { return "Battle"; }
};

class StatisticWorld : public ScenarioTest {
protected:
    using StatisticManager = Managers::StatisticManager;

    void SetUp() override {
        ScenarioTest::SetUp();
        StartApp();
    }

    void TearDown() override {
        StatisticManager::ResetForTests();
        ScenarioTest::TearDown();
    }

    /// What start-up does before the first frame: services, the tween host, the manager's Init.
    void StartApp() {
        Application::SetIsPlaying(true);
        RegisterStorageTypes();
        EventsService::CollectEvents();
        Services::Provide<IGameService>(&game);
        Services::Provide<ILocationsService>(&locations);
        Services::Provide<ISceneService>(&scene);
        Managers::LevelsManager::SetLoadedSceneType(LevelType::Default);
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();
        GameStorage::Data().Level = game.level;
        StatisticManager::Init();
        GameEvents::OnDayChanged->Subscribe(Handler<>::Closure(1, [this] { ++dayChanges; }, "day changes"));
    }

    /// The app closed after writing its queued saves and started again over the same folder.
    void Restart() {
        Storages::WriteSaveQueue();
        StatisticManager::ResetForTests();
        World::Reset();
        FileSystem::SetPersistentDataPath(saveDir().string());
        WallClock::SetSource(&clock());
        dayChanges = 0;
        StartApp();
    }

    void Play(LevelType kind) { Managers::LevelsManager::SetLoadedSceneType(kind); }
    static void GameInit() { Raise(ServicesEvents::OnInit); }
    static void Victory() { Raise(ServicesEvents::OnVictory); }
    static void Defeat() { Raise(ServicesEvents::OnDefeat); }

    static StatisticStorage::GameStatisticData& Stats() { return StatisticStorage::Statistic(); }
    static MissionsStorage::MissionsStatistic& Missions() { return MissionsStorage::Data().Statistic; }

    StatisticGame game;
    StatisticLocations locations;
    TestSupport::BattleSceneFake scene{true};
    int dayChanges = 0;
};

}  // namespace Vantu::Testing
