#pragma once
// The looting manager in a small world: a catalogue of coins, bricks, a card
// pack, a booster and a shield; bars of 10 bricks (the league's); 20 damage
// to one brick; locations and a game service the test sets; and a UI whose
// current screen is the looting screen while `lootingScreen` is set.

#include "battle/screens/CastleLootingUI.h"
#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/EventsService.h"
#include "core/managers/CastleLootingManager.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/Tower.h"
#include "meta/config/CastleLootingConfig.h"
#include "meta/config/LeaderboardConfig.h"

#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/LootBarLeague.h"
#include "tests/support/UIControllerFake.h"

#include <engine/core/GameObject.h>
#include <engine/math/Random.h>
#include <engine/physics/BoxCollider.h>
#include <engine/platform/Application.h>
#include <engine/resources/ScriptableObject.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantu::Testing {

class LootingLocationsFake : public ILocationsService {
public:
    bool tutorial = false;
    bool firstLocation = false;

    bool IsTutorialLevels() override { return tutorial; }
    bool IsFirstLocation(bool& isEndOfLocation) override {
        isEndOfLocation = false;
        return firstLocation;
    }
    std::string GetCurrentLocationSceneName() override { return "Battle"; }
};

class LootingGameFake : public IGameService {
public:
    bool gameOver = false;

    int Level() const override { return 5; }
    bool IsGameOver() const override { return gameOver; }
    void Init() override {}
    void DeInit() override {}
};

class LootingUIFake : public TestSupport::UIControllerFake {
public:
    UI::ScreenUI* lootingScreen = nullptr;
    bool showLooting = false;

    UI::ScreenUI* GetCurrentScreen() override { return showLooting ? lootingScreen : nullptr; }
};

class CastleLootingWorld : public MortalTests::MortalWorldTest {
protected:
    using Manager = Managers::CastleLootingManager;
    using Bar = Configs::CastleLootBarData;

    static constexpr int BAR_BRICKS = 10;
    // Reward ids of the catalogue.
    static constexpr int COINS = 0;
    static constexpr int BRICKS = 1;
    static constexpr int PACK = 2;
    static constexpr int BOOSTER = 3;
    static constexpr int SHIELD = 4;

    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        config = ScriptableObject::CreateInstance<Configs::CastleLootingConfig>();
        config->Rewards = {Reward("Coins", RewardType::Coins), Reward("Bricks", RewardType::Bricks),
                           Reward("Pack", RewardType::CardsPack), Reward("Booster", RewardType::SomeBooster),
                           Reward("Shield", RewardType::Shield)};
        config->RandomLootDatas = {MakeBar({{0.5f, COINS}, {0.9f, BRICKS}})};
        Configs::Set<Configs::CastleLootingConfig>(config.get());
        leagues = TestSupport::InstallLootBarLeague(BAR_BRICKS);
        ui.lootingScreen = GameObject::Create("CastleLootingUI")->AddComponent<UI::CastleLootingUI>();
        Services::Provide<IUIController>(&ui);
        Services::Provide<ILocationsService>(&locations);
        Services::Provide<IGameService>(&game);
        Random::InitState(7);
    }

    /// The manager's start-up (it takes the custom rewards of the catalogue
    /// as it stands) and a game start.
    void Start() {
        Manager::Init();
        Manager::OnInit();
    }

    void TearDown() override {
        Services::Provide<IUIController>(nullptr);
        Services::Provide<ILocationsService>(nullptr);
        Services::Provide<IGameService>(nullptr);
        MortalWorldTest::TearDown();
    }

    static Configs::CastleLootRewardInfo Reward(std::string name, RewardType type) {
        Configs::CastleLootRewardInfo reward;
        reward.Name = std::move(name);
        reward.RewardType = type;
        return reward;
    }

    static Bar MakeBar(std::vector<std::pair<float, int>> rewards) {
        Bar bar;
        for (const auto& [percentage, id] : rewards) {
            Bar::BarReward reward;
            reward.Percentage = percentage;
            reward.RewardId.Id = id;
            bar.BarRewards.push_back(reward);
        }
        return bar;
    }

    static bool Holds(const Bar& bar, int rewardId) {
        for (const Bar::BarReward& reward : bar.BarRewards) {
            if (reward.RewardId.Id == rewardId) return true;
        }
        return false;
    }

    /// A tower of `side`, as the battlefield's armies hold it.
    static Entities::Tower* MakeTower(ArmyType side) {
        GameObject* object = GameObject::Create("Tower");
        object->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
        auto* tower = object->AddComponent<Entities::Tower>();
        Managers::CharacterManager::DistributeEntity(tower, side);
        return tower;
    }

    /// The looting phase as the game service opens it: screen shown, handler run.
    void StartLooting() {
        ui.showLooting = true;
        Manager::OnCastleLootingStarted();
    }

    std::unique_ptr<Configs::CastleLootingConfig> config;
    std::unique_ptr<::LeaderboardConfig> leagues;
    LootingUIFake ui;
    LootingLocationsFake locations;
    LootingGameFake game;
};

}  // namespace Vantu::Testing
