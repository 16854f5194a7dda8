/*
 * Builds the surroundings that wallet tests about battles and rewards share. The setup registers
 * storage types, configs and service fakes, then creates the wallet and subscribes to its events,
 * in that order. A test changes the public fields of the fakes, raises game events or calls the
 * wallet, and reads the result from the level rewards, the storage or the event log. A restart
 * goes through the same start-up again, with the saved files as the link between the two runs.
 */
#pragma once
// The wallet service in a battle world: a game service and locations that
// the test sets, a battle scene, a castle that pays 25 coins for a win and 70
// for a defence level, a story level worth 200 bricks and a start wallet of
// 300 coins and 5 gems. The events the wallet raises are written to `events`.

#include "battle/config/LevelsConfig.h"
#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/CastlesConfig.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/InvasionsManager.h"
#include "core/managers/LevelsManager.h"
#include "core/managers/PvPManager.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"
#include "meta/config/MetaConfig.h"
#include "meta/economy/WalletService.h"

#include "tests/support/BattleSceneFake.h"
#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Application.h>
#include <engine/platform/FileSystem.h>
#include <engine/loop/World.h>
#include <engine/resources/ScriptableObject.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantu::Testing {

// Answers the questions about the battle from plain fields, so a test sets an outcome by assigning
// to them. Nothing links the fields: a victory does not end the battle by itself, so a test has to
// set battleOver as well.
class WalletGameFake : public IGameService {
public:
    int level = 3;
    bool victory = false;
    bool surrender = false;
    bool battleOver = false;

    int Level() const override { return level; }
    bool IsVictory() const override { return victory; }
    bool IsSurrender() const override { return surrender; }
    bool IsBattleOver() const override { return battleOver; }
    void Init() override {}
    void DeInit() override {}
};

// Lets a test switch between tutorial and ordinary levels; the scene name is fixed.
class WalletLocationsFake : public ILocationsService {
public:
    bool tutorial = false;

    bool IsTutorialLevels() override { return tutorial; }
    std::string GetCurrentLocationSceneName() override { return "Battle"; }
};

// Base for tests of the wallet in a battle. A derived fixture that overrides the setup has to call
// this one first, as the wallet pointer is null until then.
class WalletWorld : public ScenarioTest {
protected:
    // The amounts differ, so a total shows what went into it: a win and one defence level make 25
    // + 70 = 95.
    static constexpr int WIN_COINS = 25;
    static constexpr int DEFENCE_COINS = 70;
    static constexpr int LEVEL_BRICKS = 200;
    static constexpr int START_GOLD = 300;
    static constexpr int START_GEMS = 5;

    void SetUp() override {
        ScenarioTest::SetUp();
        StartApp();
    }

    /// Everything a start-up of the app gives the wallet, and a new service.
    void StartApp() {
        Application::SetIsPlaying(true);
        RegisterStorageTypes();
        EventsService::CollectEvents();
        // On a restart this assignment frees the previous config, so the registration has to
        // follow at once to replace the old address. The other configs below work the same way.
        _versions = ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        _meta = ScriptableObject::CreateInstance<MetaConfig>();
        _meta->StartGold = START_GOLD;
        _meta->StartGems = START_GEMS;
        Configs::Set<MetaConfig>(_meta.get());
        _castles = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        Configs::CastleData castle;
        castle.Rewards.CoinsWin = WIN_COINS;
        castle.Rewards.CoinsByDefenceLevel = DEFENCE_COINS;
        // The tutorial list holds this one castle; no other castle list is filled here.
        _castles->TutorialCastleDatas = {castle};
        Configs::Set<Configs::CastlesConfig>(_castles.get());
        _levels = ScriptableObject::CreateInstance<LevelsConfig>();
        LevelData story;
        story.BricksReward = LEVEL_BRICKS;
        // One level, with the brick reward as the only field set.
        _levels->TutorialLevels = {story};
        Configs::Set<LevelsConfig>(_levels.get());
        Services::Provide<IGameService>(&game);
        Services::Provide<ILocationsService>(&locations);
        Services::Provide<ISceneService>(&scene);
        // Set on every start, so a level type chosen by a test does not carry over into the run
        // after a restart.
        Managers::LevelsManager::SetLoadedSceneType(LevelType::Default);
        // Comes after the configs and services, so that the new component can look them up from
        // its first call.
        wallet = GameObject::Create("WalletService")->AddComponent<WalletService>();
        Listen();
    }

    /// The app is killed after writing its queued saves and starts again:
    /// every object and cached record is gone, the save folder stays.
    void RestartApp() {
        // Has to come before the reset: changes that are still queued exist in memory alone and
        // would be lost with the records.
        Storages::WriteSaveQueue();
        World::Reset();
        // Points storage back at the same folder after the reset, so the new run loads what the
        // old one wrote.
        FileSystem::SetPersistentDataPath(saveDir().string());
        // Cleared before the start, so the log holds what the second run raises and nothing from
        // the first.
        events.clear();
        // Creates a new wallet and subscribes again. Pointers to the old wallet or its records
        // must not be used after this.
        StartApp();
    }

    // The qualified name is needed: a plain Raise would find this method first and call itself
    // without end.
    void Raise(VEvent<>* event) { ::Vantu::Raise(event); }
    int InLevel(RewardType type) { return wallet->InLevelRewards()[type]; }

    // The three fakes belong to the fixture and are not rebuilt by a restart, so values set by a
    // test still apply in the second run.
    WalletGameFake game;
    WalletLocationsFake locations;
    TestSupport::BattleSceneFake scene{true};
    WalletService* wallet = nullptr;
    std::vector<std::string> events;

private:
    void Listen() {
        // Makes a listener that logs its label and the amount, such as "coins added 25". The label
        // is kept as a pointer, which is fine for string literals because they last for the whole
        // program.
        auto note = [this](const char* name) {
            return [this, name](int count) { events.push_back(std::string(name) + " " + std::to_string(count)); };
        };
        GameEvents::OnWalletCoinsAdded->Subscribe(Handler<int>::Closure(1, note("coins added"), "coins added"));
        GameEvents::OnEndLevelCoinsClaimed->Subscribe(Handler<int>::Closure(2, note("coins claimed"), "coins"));
        GameEvents::OnEndLevelBricksClaimed->Subscribe(Handler<int>::Closure(3, note("bricks claimed"), "bricks"));
        // This event carries no amount, so its entry is the bare text.
        GameEvents::OnWalletCoinsCountChanged->Subscribe(
            Handler<>::Closure(4, [this] { events.push_back("coins changed"); }, "coins changed"));
    }

    // The config registry is given plain pointers, so the fixture keeps the objects alive here.
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
    std::unique_ptr<MetaConfig> _meta;
    std::unique_ptr<Configs::CastlesConfig> _castles;
    std::unique_ptr<LevelsConfig> _levels;
};

}  // namespace Vantu::Testing
