#pragma once
// A small world for opening card packs: a meta config with units available
// from the start, one tier of packs with factors chosen by the test, one
// progression record, the player in castle 0 and a seeded random source.

#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/StorageTypes.h"
#include "meta/config/MetaConfig.h"

#include "tests/support/ScenarioTest.h"

#include <engine/math/Random.h>
#include <engine/platform/Application.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantu::Testing {

class TutorialLocations : public ILocationsService {
public:
    bool IsTutorialLevels() override { return tutorial; }
    std::string GetCurrentLocationSceneName() override { return "Location"; }
    bool tutorial = true;
};

class CardPacksWorld : public ScenarioTest {
protected:
    using InventoryManager = Managers::InventoryManager;

    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        RegisterStorageTypes();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        Configs::Set<MetaConfig>(meta.get());
        CastlesStorage::Data().CastleSaves = {CastlesStorage::CastleSave(0)};
        GameStorage::Data().Level = 10;
        Random::InitState(7);
        SetPack(1.0f, 1.0f);
        SetProgression(1, 1, 1.0f, 5.5f);
    }

    /// Units available from level 0, in this order.
    void SetUnits(const std::vector<MortalEntityType>& units) {
        meta->AllUnits.clear();
        meta->UnitUnlockDatas.clear();
        for (MortalEntityType type : units) {
            meta->AllUnits.push_back(type);
            MetaConfig::UnitUnlockData data;
            data.EntityType = type;
            data.UnlockInfo.ProgressionVariant = MetaConfig::UnlockVariant::ProgressionType::ByLevelsProgression;
            meta->UnitUnlockDatas.push_back(data);
        }
        InventoryManager::UpdateAvailableUnits();
    }

    /// Pack 0 of tier 0 (code 0) and its twin, pack 1 (code 1).
    void SetPack(float typesFactor, float cardsFactor) {
        MetaConfig::CardsPackData pack;
        pack.TypesCountMinMaxFactor = typesFactor;
        pack.UnitsOfEachTypeCountMinMaxFactor = cardsFactor;
        meta->PackDatas = {MetaConfig::TierCardDatas{{pack, pack}}};
    }

    /// With one unit and types (1, 1), (1, 5.5) gives cards from 1 to 10.
    void SetProgression(int typesMin, int typesMax, float minUnits, float averageUnits) {
        MetaConfig::CardsPackProgressionData data;
        data.TypesCountMinMax = {typesMin, typesMax};
        data.MinUnitsOfTypeCount = minUnits;
        data.AverageUnitsOfTypeCount = averageUnits;
        meta->PackProgression = {data};
    }

    static InventoryStorage::MortalEntitySave& Save(MortalEntityType type) {
        return InventoryManager::GetEntitySave(type);
    }

    /// Every collected pack code lands in `collectedPacks`, every count change in `countChanges`.
    void RecordPackEvents() {
        GameEvents::OnCardsPackCollected =
            GameEvents::OnCardsPackCollected +
            Handler<int>::Closure(++_token, [this](int code) { collectedPacks.push_back(code); }, "Packs");
        GameEvents::OnCardsCountChanged =
            GameEvents::OnCardsCountChanged + Handler<>::Closure(++_token, [this] { ++countChanges; }, "Counts");
    }

    std::unique_ptr<MetaConfig> meta = ScriptableObject::CreateInstance<MetaConfig>();
    std::vector<int> collectedPacks;
    int countChanges = 0;

private:
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::uintptr_t _token = 0;
};

}  // namespace Vantu::Testing
