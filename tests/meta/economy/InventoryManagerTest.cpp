#include "core/managers/InventoryManager.h"

#include "core/config/Configs.h"
#include "meta/config/MetaConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"
#include "core/managers/BotsManager.h"
#include "core/managers/DifficultyManager.h"
#include "entities/units/StatsExtensions.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"

#include "tests/support/ScenarioTest.h"

#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vantu;
using Vantu::Managers::InventoryManager;
using T = MortalEntityType;
using Progression = MetaConfig::UnlockVariant::ProgressionType;

namespace {

class InventoryManagerTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterStorageTypes();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        Configs::Set<MetaConfig>(_meta.get());
        // The player stands in castle 1.
        CastlesStorage::Data().CastleSaves = {CastlesStorage::CastleSave(0), CastlesStorage::CastleSave(1)};
    }

    void AddUnit(T type, Progression progression, int unlockBase, int unlockIndex) {
        _meta->AllUnits.push_back(type);
        MetaConfig::UnitUnlockData data;
        data.EntityType = type;
        data.UnlockInfo.ProgressionVariant = progression;
        data.UnlockInfo.UnlockBase = unlockBase;
        data.UnlockInfo.UnlockIndex = unlockIndex;
        _meta->UnitUnlockDatas.push_back(data);
    }

    /// Records of their own for the units, so the first-unit defaults of a
    /// new record do not decide a case.
    static void Save(T type, bool unlocked, int level) {
        InventoryStorage::MortalEntitySave& save = InventoryManager::GetEntitySave(type);
        save.IsUnlocked = unlocked;
        save.UpgradeLevel = level;
    }

    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::unique_ptr<MetaConfig> _meta = ScriptableObject::CreateInstance<MetaConfig>();
};

}  // namespace

TEST_F(InventoryManagerTest, AMissingCardRecordIsAppendedOnceWithoutSavingAndMiniBreadReadsBread) {
    InventoryStorage::Data().EntitySaves.clear();

    InventoryManager::GetEntitySave(T::Bread).CardsCount = 7;
    EXPECT_EQ(InventoryManager::GetEntitySave(T::MiniBread).CardsCount, 7);
    InventoryManager::GetEntitySave(T::Wolf);

    ASSERT_EQ(InventoryStorage::Data().EntitySaves.size(), 2u);
    EXPECT_EQ(InventoryStorage::Data().EntitySaves[0].EntityType, T::Bread);
    EXPECT_EQ(InventoryStorage::Data().EntitySaves[1].EntityType, T::Wolf);
    EXPECT_FALSE(Storages::IsQueued<InventoryStorage>());
}

TEST_F(InventoryManagerTest, AvailabilityFollowsTheUnlockProgressionAtTheLevelBefore) {
    GameStorage::Data().Level = 6;  // availability is judged at level 5
    InventoryManager::SetCurrentCastleBuildingIndex(2);
    AddUnit(T::Knight, Progression::ByCastlesProgression, 0, 9);  // an earlier castle
    AddUnit(T::Archer, Progression::ByCastlesProgression, 2, 0);  // a later castle
    AddUnit(T::Wasp, Progression::ByCastlesProgression, 1, 2);    // this castle, parts built reach it
    AddUnit(T::Wolf, Progression::ByCastlesProgression, 1, 3);    // this castle, not yet
    AddUnit(T::Ninja, Progression::ByLevelsProgression, 0, 5);
    AddUnit(T::Bomb, Progression::ByLevelsProgression, 0, 6);
    struct Case {
        T type;
        bool available;
    };
    for (const Case& c : {Case{T::Knight, true}, Case{T::Archer, false}, Case{T::Wasp, true}, Case{T::Wolf, false},
                          Case{T::Ninja, true}, Case{T::Bomb, false}, Case{T::Mammoth, false}}) {
        SCOPED_TRACE(ToString(c.type));
        Save(c.type, false, 1);
        EXPECT_EQ(InventoryManager::IsUnitAvailable(c.type), c.available);
    }
    // An unlocked card is available whatever its progression says.
    Save(T::Archer, true, 1);
    EXPECT_TRUE(InventoryManager::IsUnitAvailable(T::Archer));
    EXPECT_EQ(InventoryManager::AvailableUnits(), (std::vector<T>{T::Knight, T::Archer, T::Wasp, T::Ninja}));
}

TEST_F(InventoryManagerTest, ALockedCardStartsAtItsUnlockLevelCappedByTheBestAvailableLevel) {
    Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/data");
    RegisterUnitsStatsTypes();
    Managers::StatsManager::Init();
    GameStorage::Data().Level = 1;
    AddUnit(T::Knight, Progression::ByLevelsProgression, 0, 0);
    AddUnit(T::Archer, Progression::ByLevelsProgression, 0, 0);
    AddUnit(T::Wolf, Progression::ByLevelsProgression, 0, 50);  // not available: its level does not count
    Save(T::Knight, true, 5);
    Save(T::Archer, false, 2);
    Save(T::Wolf, false, 9);

    int& unlockLevel = Managers::StatsManager::GetSettings(T::Mammoth)->Stats.UnlockLevel;
    struct Case {
        int unlockLevel;
        int startLevel;
    };
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{3, 3}, Case{7, 5}}) {
        SCOPED_TRACE("unlock level " + std::to_string(c.unlockLevel));
        unlockLevel = c.unlockLevel;
        EXPECT_EQ(InventoryManager::GetUnitStartLevel(T::Mammoth), c.startLevel);
    }
}

TEST_F(InventoryManagerTest, AnUpgradeCostLosesItsDiscountAndRoundsUpByTens_OrHundredsPastAThousand) {
    MetaConfig::UnitUpgradeData upgrade;
    upgrade.EntityType = T::Knight;
    upgrade.CostInCards = {0, 10};
    upgrade.CostInCoins = {0, 1234};
    _meta->UnitUpgradeDatas = {upgrade};
    AddUnit(T::Knight, Progression::ByLevelsProgression, 0, 0);
    Save(T::Knight, true, 1);
    InventoryManager::GetEntitySave(T::Knight).CurrentUpgradeDiscount = 300;

    EXPECT_EQ(InventoryManager::GetUnitUpgradeCost(T::Knight, true), 940);
    EXPECT_EQ(InventoryManager::GetUnitUpgradeCost(T::Knight, false), 1300);

    InventoryManager::GetEntitySave(T::Knight).CardsCount = 10;
    GameStorage::Data().Coins = 939;
    EXPECT_FALSE(InventoryManager::HasAnyAvailableUpgrade());
    GameStorage::Data().Coins = 940;
    EXPECT_TRUE(InventoryManager::HasAnyAvailableUpgrade());
    InventoryManager::GetEntitySave(T::Knight).CardsCount = 9;
    EXPECT_FALSE(InventoryManager::HasAnyAvailableUpgrade());
}

TEST_F(InventoryManagerTest, DeckPowersSumTheUnlockedDeckAndTheBotsPredictedCardsAtTheirLevels) {
    Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/data");
    RegisterUnitsStatsTypes();
    Managers::StatsManager::Init();
    const auto powerAt = [](T type, int level) {
        MortalEntityStats stats = Managers::StatsManager::GetSettings(type)->Stats;
        return StatsExtensions::ApplyUpgradeLevel(StatsExtensions::SetUpgradeLevel(stats, level)).PowerRating;
    };
    InventoryManager::GetDeckUnits() = {T::Knight, T::None, T::Archer, T::Mammoth};
    Save(T::Knight, true, 3);
    Save(T::Archer, false, 5);  // locked: no power
    Save(T::Mammoth, true, 1);
    Managers::BotsManager::SetPredictedSmartBotCards({T::Wolf, T::None});
    Save(T::Wolf, false, 4);  // not in the deck: the bot's card levels follow the player's

    InventoryManager::UpdateDeckPowers();

    EXPECT_EQ(InventoryManager::GetUserDeckPower(), powerAt(T::Knight, 3) + powerAt(T::Mammoth, 1));
    EXPECT_EQ(InventoryManager::GetBotDeckPower(), powerAt(T::Wolf, 4));
    EXPECT_GT(powerAt(T::Knight, 3), powerAt(T::Knight, 1));
}
