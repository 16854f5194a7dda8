#pragma once
// A world for the chests manager: a save folder that survives restarts, a
// fake game clock, a small chests config with known kinds and queues, a
// meta config that unlocks the arrows and rage spells at levels a test
// picks, and a game service whose result a test sets.

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/ChestsManager.h"
#include "core/storage/ChestsStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"
#include "meta/config/ChestsConfig.h"
#include "meta/config/MetaConfig.h"

#include "tests/support/ScenarioTest.h"

#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/platform/FileSystem.h>
#include <engine/platform/WallClock.h>
#include <engine/resources/ScriptableObject.h>

#include <memory>
#include <vector>

namespace Vantu::Testing {

class ChestsGame : public IGameService {
public:
    int Level() const override { return level; }
    bool IsVictory() const override { return victory; }
    void Init() override {}
    void DeInit() override {}

    int level = 3;
    bool victory = true;
};

class ChestsWorld : public ScenarioTest {
protected:
    using ChestsManager = Managers::ChestsManager;
    using ChestData = Managers::ChestData;
    using ChestState = Managers::ChestState;

    // Settings indexes of the config below.
    static constexpr int FIRST = 0;    // pack 1, 900 s, tier 0
    static constexpr int WOODEN = 1;   // pack 10, 3000 s, tier 0, one booster
    static constexpr int SILVER = 2;   // pack 11, 7200 s, tier 1, two boosters
    static constexpr int LONGEST = 3;  // pack 12, 86400 s, tier 2, three boosters
    static constexpr int TIP_DELAY = 600;

    void SetUp() override {
        ScenarioTest::SetUp();
        StartApp();
    }

    void TearDown() override {
        ChestsManager::ResetForTests();
        ScenarioTest::TearDown();
    }

    /// What start-up does before the first frame: services, configs, the manager's Init.
    void StartApp() {
        Application::SetIsPlaying(true);
        RegisterStorageTypes();
        EventsService::CollectEvents();
        Services::Provide<IGameService>(&game);
        versions = ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(versions.get());
        chests = MakeChestsConfig();
        meta = ScriptableObject::CreateInstance<MetaConfig>();
        meta->SpellUnlockDatas = {SpellUnlock(MortalEntityType::ArrowsHeilSpell, arrowsLevel),
                                  SpellUnlock(MortalEntityType::RageSpell, rageLevel)};
        Configs::Set<ChestsConfig>(chests.get());
        Configs::Set<MetaConfig>(meta.get());
        StatisticStorage::Statistic().RandomID = 4711;
        GameStorage::Data().Level = 3;
        ChestsManager::Init();
    }

    /// The app closed and started again over the same save folder; with
    /// `flush` the queued saves were written first, as at a normal quit.
    void Restart(bool flush) {
        if (flush) Storages::WriteSaveQueue();
        ChestsManager::ResetForTests();
        World::Reset();
        FileSystem::SetPersistentDataPath(saveDir().string());
        WallClock::SetSource(&clock());
        StartApp();
    }

    void GameOver(bool victory) {
        game.victory = victory;
        Raise(ServicesEvents::OnGameOver);
    }
    static void GameInit() { Raise(ServicesEvents::OnInit); }

    static std::int64_t Now() { return START_UNIX_SECONDS; }
    static std::vector<ChestData>& Slots() { return ChestsManager::GetChestDatas(); }
    static ChestsStorage::ChestsData& Save() { return ChestsStorage::Data(); }

    static std::unique_ptr<ChestsConfig> MakeChestsConfig() {
        auto config = ScriptableObject::CreateInstance<ChestsConfig>();
        config->ChestsEnabled = true;
        config->SpeedUpTipDelay = TIP_DELAY;
        config->ChestsSettings = {Settings(1, 0, 900, 0), Settings(10, 0, 3000, 1), Settings(11, 1, 7200, 2),
                                  Settings(12, 2, 86400, 3)};
        config->ChestSpeedUpRvTimer = {3, 600};
        config->LoseBonusRvTimer = {2, 3600};
        config->SpellsOfferRvTimer = {3, 1200};
        ChestsConfig::GachaChests league0;
        league0.ChestsByIndex = {2, 1, 1};
        config->GachaChestsByLeague = {league0};
        return config;
    }

    static ChestsConfig::ChestSettings Settings(int pack, int tier, int openTime, int boosters) {
        ChestsConfig::ChestSettings settings;
        settings.PackCode = pack;
        settings.RewardsIndex = tier;
        settings.OpenTime = openTime;
        settings.BoostersCount = boosters;
        settings.BoostersChances = {0.4f, 0.35f, 0.25f};
        return settings;
    }

    static MetaConfig::UnitUnlockData SpellUnlock(MortalEntityType spell, int level) {
        MetaConfig::UnitUnlockData unlock;
        unlock.EntityType = spell;
        unlock.UnlockInfo.ProgressionVariant = MetaConfig::UnlockVariant::ProgressionType::ByLevelsProgression;
        unlock.UnlockInfo.UnlockIndex = level;
        return unlock;
    }

    ChestsGame game;
    int arrowsLevel = 20;
    int rageLevel = 12;
    std::unique_ptr<Remote::RemoteVersionConfigs> versions;
    std::unique_ptr<ChestsConfig> chests;
    std::unique_ptr<MetaConfig> meta;
};

}  // namespace Vantu::Testing
