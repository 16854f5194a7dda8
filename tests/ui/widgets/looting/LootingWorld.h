/*
 * Builds the smallest set of services, configs and listeners that looting widgets need in a test.
 * SetUp first prepares the engine and mounts the shipped data, then publishes the reward
 * catalogue, the card packs, the wallet and a pool service, and last subscribes the recorders. A
 * test lays out a bar with MakeBar, creates a widget with FromText, steps the world, and then
 * reads the paid coins through Coins and the order of events from the shared events list.
 */
#pragma once
// The looting rewards in a small world: the shipped templates and pools, a
// catalogue of one reward of each kind the markers pay, a meta config with
// one card pack, a wallet that keeps the level's rewards, and recorders of
// the looting events.

#include "tests/support/TemplateText.h"
#include "app/EntryPoints.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/services/pools/PoolService.h"
#include "meta/config/CastleLootingConfig.h"
#include "meta/config/MetaConfig.h"

#include "tests/support/CoinsWallet.h"
#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/ui/UITypes.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace LootingTests {

using namespace Vantu;

class LootingWorld : public ScenarioTest {
protected:
    using Bar = Configs::CastleLootBarData;

    // Reward ids of the catalogue.
    static constexpr int COINS = 0;
    static constexpr int BRICKS = 1;
    static constexpr int PACK = 2;
    static constexpr int SHIELD = 3;
    static constexpr int GEMS = 4;
    static constexpr int BOOSTER = 5;
    static constexpr int PACK_CODE = 1;

    // The game and UI types are registered before the data is mounted, so templates find their
    // component classes when they load. A failed mount is fatal: gtest then skips the test body
    // but still runs TearDown.
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        App::RegisterGameTypes();
        RegisterEngineUITypes();
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data"));
        EventsService::CollectEvents();
        // An eighth of a second is exact in binary, so eight frames add up to exactly one second
        // with no rounding drift.
        World::SetFixedFrameDelta(0.125f);

        config = ScriptableObject::CreateInstance<Configs::CastleLootingConfig>();
        // The constants above are positions in this list: PACK is 2 and the third entry is the
        // pack. A reorder here must be matched there.
        config->Rewards = {Reward("Coins", RewardType::Coins, 40), Reward("Bricks", RewardType::Bricks, 7),
                           Reward("Pack", RewardType::CardsPack, 2), Reward("Shield", RewardType::Shield, 1),
                           Reward("Gems", RewardType::Gems, 3), Reward("Booster", RewardType::SomeBooster, 1)};
        config->Rewards[PACK].CustomProperty = PACK_CODE;
        Configs::Set<Configs::CastleLootingConfig>(config.get());

        meta = ScriptableObject::CreateInstance<MetaConfig>();
        MetaConfig::CardsPackData pack;
        pack.PackText = "Victory pack";
        pack.BigImage = "Packs/Epic_Big";
        pack.SmallImage = "Packs/Epic_Small";
        meta->PackDatas.resize(1);
        // The named pack sits at index 1, the same number as PACK_CODE, behind a blank entry at 0,
        // so a lookup that fell back to the first pack would show no text.
        meta->PackDatas[0].CardsPacks = {MetaConfig::CardsPackData{}, pack};
        Configs::Set<MetaConfig>(meta.get());

        Services::Provide<IWalletService>(&wallet);
        GameObject::Create("Services")->AddComponent<PoolService>();
        Record(GameEvents::OnCastleLootingCardsReceived, "cards", 91);
        Record(GameEvents::OnCastleLootingShieldCollected, "shield", 92);
        GameEvents::OnCastleLootingRewardCollected->Subscribe(Handler<Configs::CastleLootRewardInfo*>::Closure(
            90, [this](Configs::CastleLootRewardInfo* info) { events.push_back("collected " + info->Name); },
            "Recorder"));
    }

    // The wallet is a member and dies with the fixture, so the service slot is emptied while the
    // wallet still exists.
    void TearDown() override {
        Services::Provide<IWalletService>(nullptr);
        ScenarioTest::TearDown();
    }

    static Configs::CastleLootRewardInfo Reward(std::string name, RewardType type, int count) {
        Configs::CastleLootRewardInfo reward;
        reward.Name = std::move(name);
        // Built from reward.Name because the parameter has already been moved from. "Coins" gives
        // "Loot/Coins".
        reward.Icon = "Loot/" + reward.Name;
        reward.IconReceived = "Loot/Shield_Received";
        reward.RewardType = type;
        reward.Count = count;
        return reward;
    }

    static Bar::BarReward At(float percentage, int id) {
        Bar::BarReward reward;
        reward.Percentage = percentage;
        reward.RewardId.Id = id;
        return reward;
    }

    // Keeps the order given and does not sort: {{0.5f, COINS}, {1.0f, PACK}} becomes two rewards
    // in that order.
    static Bar MakeBar(const std::vector<std::pair<float, int>>& rewards) {
        Bar bar;
        for (const auto& [percentage, id] : rewards) bar.BarRewards.push_back(At(percentage, id));
        return bar;
    }

    template <class T>
    static T* FromText(const std::string& text, const std::string& name) {
        return TestSupport::FromTemplateText<T>(text, name);
    }

    int Coins() { return wallet.InLevelReward(RewardType::Coins); }

    std::unique_ptr<Configs::CastleLootingConfig> config;
    std::unique_ptr<MetaConfig> meta;
    Testing::CoinsWallet wallet;
    std::vector<std::string> events;

private:
    // The closure keeps the pointer and not a copy of the text, so name must outlive the
    // subscription; string literals do.
    void Record(VEvent<>* event, const char* name, std::uintptr_t token) {
        event->Subscribe(Handler<>::Closure(token, [this, name] { events.push_back(name); }, "Recorder"));
    }
};

}  // namespace LootingTests
