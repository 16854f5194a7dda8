/*
 * Stands a real GameService up in an otherwise empty world and lets tests steer and watch it
 * through fakes. SetUp publishes configs, services and sequences through static registries first
 * and creates the service last, then steps the frames its start takes. A test then changes an
 * input such as the living towers, the tutorial flag or the saved level, raises an event or steps
 * time, and reads what the fakes recorded. The fakes and configs are members of the fixture,
 * registered by address, so they have to outlive their use by the service. Derived fixtures shape
 * the config through a virtual method, since it is read while SetUp runs.
 */
#pragma once
// A game service on its own object with small fakes around it: a scene
// service that answers battle or menu and counts loads, a UI that records
// every screen change and popup, locations with a tutorial switch, level and
// battle sequences whose towers and enemy drawers a test sets, a pool that
// counts what is taken, and configs built in code.

#include "battle/flow/GameService.h"
#include "battle/screens/BattleFinishUI.h"
#include "battle/screens/CastleLootingUI.h"
#include "battle/screens/DefeatUI.h"
#include "battle/screens/GameUI.h"
#include "battle/screens/MatchMakingUI.h"
#include "battle/screens/PreGameUI.h"
#include "battle/screens/VictoryUI.h"
#include "core/app/BattleSequence.h"
#include "core/app/IBattleSequence.h"
#include "core/app/ILevelSequence.h"
#include "core/app/ILocationsService.h"
#include "core/app/LevelSequence.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/RemoteGameConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/tweens/TweensHost.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/framework/army/ArmyTypes.h"
#include "screens/stubs/NoAdsOfferUI.h"

#include "tests/support/BattleSceneFake.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/UIControllerFake.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/resources/Resources.h>
#include <engine/resources/ScriptableObject.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace GameServiceTests {

using namespace Vantu;

/// Counts the loads asked for.
class CountingScene : public TestSupport::BattleSceneFake {
public:
    CountingScene() : BattleSceneFake(true) {}

    // Nothing is loaded, so the world and the service in it stay as they are and can still be
    // examined after the request.
    void LoadSceneCoroutine(int, bool) override { ++reloads; }
    void LoadMainMenuScene(bool) override { ++menuLoads; }

    int reloads = 0;
    int menuLoads = 0;
};

/// Records screen changes and popups; files one no-ads offer popup.
class RecordingUI : public TestSupport::UIControllerFake {
public:
    // The screen is kept as a type_index, which can be copied and compared, unlike the type_info
    // that typeid returns.
    struct Change {
        std::type_index screen;
        bool clearPrev;
    };

    template <class T>
    bool Changed() const {
        // Searches the whole history, so a screen that has since been replaced still counts; Last
        // tells which one came latest. The match is on the exact type, so a class derived from T
        // does not count.
        for (const Change& change : changes) {
            if (change.screen == typeid(T)) return true;
        }
        return false;
    }
    /// The last screen changed to, or void when none was.
    std::type_index Last() const { return changes.empty() ? std::type_index(typeid(void)) : changes.back().screen; }

    std::vector<Change> changes;
    // Immediate and queued popups asked for by type both end up here, in the order of the calls;
    // those asked for by kind go to kindPopups.
    std::vector<std::type_index> popups;
    std::vector<PanelKind> kindPopups;
    std::vector<PanelKind> kindScreens;
    // Null until SetUp creates it on its own game object, which owns it.
    UI::NoAdsOfferUI* offer = nullptr;

    // For any other kind the answer is null, as it is for a popup that does not exist.
    UI::PopupUI* FindPopup(PanelKind kind) override { return kind == PanelKind::NoAdsOffer ? offer : nullptr; }

protected:
    // A virtual method cannot be a template, so the screen's class arrives as a run-time type.
    void ChangeScreenByType(std::type_index type, bool clearPrev) override { changes.push_back({type, clearPrev}); }
    // Hands back no popup and drops the callback, so whatever a caller hangs on that callback does
    // not happen.
    UI::PopupUI* ShowPopupByType(std::type_index type, std::function<void()>) override {
        popups.push_back(type);
        return nullptr;
    }
    // Neither callback is run: a queued popup is recorded at the request, and it never appears to
    // open or close.
    void ShowPopupQueuedByType(std::type_index type, std::function<void()>,
                               std::function<void(UI::PopupUI*)>) override {
        popups.push_back(type);
    }
    void ChangeScreenByKind(PanelKind kind, bool) override { kindScreens.push_back(kind); }
    // The kind is recorded even when no popup is found, so a request can be checked although the
    // caller received null.
    UI::PopupUI* ShowPopupByKind(PanelKind kind, std::function<void()>) override {
        kindPopups.push_back(kind);
        return FindPopup(kind);
    }
};

/// Locations with a tutorial switch.
class FakeLocations : public ILocationsService {
public:
    // Read afresh on each call, so a test can flip it at any moment.
    bool tutorial = false;
    bool IsTutorialLevels() override { return tutorial; }
    std::string GetCurrentLocationSceneName() override { return "Battle"; }
};

/// The towers alive by side, and the enemy drawers' unit kinds.
class FakeSequence : public IBattleSequence, public ILevelSequence {
public:
    // Both sides start with towers, so no battle looks decided until a test changes an entry.
    // SetUp installs this one object as both the level and the battle sequence.
    std::map<ArmyType, bool> towersAlive{{ArmyType::Player, true}, {ArmyType::Enemy, true}};
    std::vector<MortalEntityType> enemyDrawerUnits;

    void RegisterTower(Entities::Tower*) override {}
    // The out parameter is cleared along with the false result, so a caller never reads a stale
    // pointer from it.
    bool TryGetNearTower(Entities::MortalEntity*, Entities::Tower*& tower) override {
        tower = nullptr;
        return false;
    }
    // A side without an entry, such as Neutral, is inserted by the lookup with false and so has no
    // towers.
    bool HasTowersAliveByArmy(ArmyType side) override { return towersAlive[side]; }
    void RegisterUnitsSpawnBuilding(Entities::UnitsSpawnBuilding*) override {}
    void RegisterStandaloneUnit(Entities::MortalEntity*) override {}
    void RegisterNeutralUnityType(MortalEntityType) override {}
    // Only the enemy's units can be set; the other sides get an empty list whatever the flag says.
    std::vector<MortalEntityType> GetLevelUnits(ArmyType side, bool) override {
        return side == ArmyType::Enemy ? enemyDrawerUnits : std::vector<MortalEntityType>{};
    }
    bool TryGetNearTarget(Entities::MortalEntity*, Entities::MortalEntity*& target) override {
        target = nullptr;
        return false;
    }
};

/// Counts the elements taken, by class; hands out none.
class CountingPools : public IPoolService {
public:
    std::vector<std::type_index> taken;

    // Reports complete loading from the outset, so nothing that waits for the pools is held up.
    float PoolsLoadProgress() const override { return 1.0f; }
    void UpdatePools(bool) override {}
    // The request is recorded before null is returned, and the callback that would receive the
    // element is not run.
    Pool::Poolable* TakeElement(std::type_index type, std::function<void(Pool::Poolable*)>) override {
        taken.push_back(type);
        return nullptr;
    }
    void FillPool(std::type_index, int) override {}
    void ClearPool(std::type_index) override {}
    void DestroyPool(std::type_index) override {}
    void ClearPools() override {}
};

// Base of the game service tests: holds the fakes, brings the service to its initialised state and
// offers helpers for ending a battle and passing time.
class GameServiceTest : public ScenarioTest {
protected:
    // SetUp copies both delays into the config, and tests measure against them. They differ so
    // that a wait shows which one ran: in steps of 0.25 seconds the finish takes 8 and the shield
    // 6.
    static constexpr float FINISH_DELAY = 2.0f;
    static constexpr float SHIELD_DELAY = 1.5f;

    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        RegisterStorageTypes();
        EventsService::CollectEvents();
        Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/data");
        Entities::RegisterArmyTypes();
        Managers::ArmyManager::Init();
        // Configs receives a plain pointer while the unique_ptr member keeps ownership, here and
        // for the two configs below.
        _versions = std::make_unique<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        _remoteGame = std::make_unique<Remote::RemoteGameConfig>();
        Configs::Set<Remote::RemoteGameConfig>(_remoteGame.get());
        _gameConfig = std::make_unique<GameConfig>();
        // The virtual call reaches the derived fixture because SetUp runs on a fully built object.
        // Setting the flag after this SetUp would come too late for the service's start.
        _gameConfig->IsDebug = DebugBuild();
        _gameConfig->FinishUiDelay = FINISH_DELAY;
        _gameConfig->ShieldBrokeDelay = SHIELD_DELAY;
        Configs::Set<GameConfig>(_gameConfig.get());
        Services::Provide<ISceneService>(&scene);
        ui.offer = GameObject::Create("NoAdsOfferUI")->AddComponent<UI::NoAdsOfferUI>();
        Services::Provide<IUIController>(&ui);
        Services::Provide<ILocationsService>(&locations);
        Services::Provide<IPoolService>(&pools);
        // Both instances are in place before the service exists, so its first frames already find
        // them.
        LevelSequence::SetInstance(&sequence);
        BattleSequence::SetInstance(&sequence);
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();
        // The level goes into storage before the service is created, so its start sees level 5; a
        // test may store another afterwards.
        SetLevel(5);
        service = GameObject::Create("GameService")->AddComponent<GameService>();
        // Start, then Init one frame later (no bootstrap), then the delayed initialisation.
        World::StepFrames(3);
    }

    // Withdraws the sequence under both roles, in the reverse order of SetUp, while the member and
    // the world still exist.
    void TearDown() override {
        BattleSequence::ClearInstance(&sequence);
        LevelSequence::ClearInstance(&sequence);
        ScenarioTest::TearDown();
    }

    /// Whether the game config asks for the debug routine.
    virtual bool DebugBuild() const { return false; }

    static void SetLevel(int level) { GameStorage::Data().Level = level; }

    /// The enemy's last tower falls to the player.
    void PlayerTakesLastTower(Entities::Tower* tower = nullptr) {
        // The flag changes before the event, so a handler that asks for living towers during it
        // already gets the answer that ends the battle.
        sequence.towersAlive[ArmyType::Enemy] = false;
        Raise(GameEvents::OnTowerCaptured, tower);
    }
    void EnemyTakesLastTower() {
        sequence.towersAlive[ArmyType::Player] = false;
        // The cast gives the argument its tower pointer type, which a bare nullptr lacks; handlers
        // receive a null tower.
        Raise(GameEvents::OnTowerCaptured, static_cast<Entities::Tower*>(nullptr));
    }

    /// Steps frames of `delta` scaled seconds until `done` or `limit` seconds passed; the seconds stepped.
    template <class Done>
    static float StepUntil(Done done, float limit, float delta = 0.25f) {
        // The frame delta stays in force after the return, so later steps in the same test use it
        // too.
        World::SetFixedFrameDelta(delta);
        float elapsed = 0.0f;
        // The condition is tested before the first step, so one that already holds returns 0. Time
        // moves in whole deltas and can overshoot: a limit of 0.9 with 0.25 stops at 1.0. A result
        // at or past the limit may still mean that the condition came true on the last step.
        while (!done() && elapsed < limit) {
            World::Step();
            elapsed += delta;
        }
        return elapsed;
    }

    CountingScene scene;
    RecordingUI ui;
    FakeLocations locations;
    FakeSequence sequence;
    CountingPools pools;
    // Owned by its game object and set near the end of SetUp, so it is null before that.
    GameService* service = nullptr;

private:
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
    std::unique_ptr<Remote::RemoteGameConfig> _remoteGame;
    std::unique_ptr<GameConfig> _gameConfig;
};

}  // namespace GameServiceTests
