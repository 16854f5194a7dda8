/*
 * Migrates old saves with VersionService and checks which level, castle list and version they end
 * with. A test puts an old save in the folder or edits the loaded records, calls Migrate(), then
 * reads the storages and the save queue. Most expected values follow from a small three-castle
 * config, and one test repeats the check on the shipped levels. Records are loaded on first
 * access, so save files must be in place before a test touches a storage.
 */
#include "core/config/Configs.h"
#include "battle/config/BattleConfigTypes.h"
#include "battle/config/LevelsConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/storage/BotStorage.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/StatisticStorage.h"
#include "meta/progress/VersionService.h"

#include "tests/core/storage/StorageFixture.h"

#include <engine/core/GameObject.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <memory>

namespace Vantu::Tests {
namespace {

using Castle = CastlesStorage::CastleSave;

/// Story levels of three castles; each level lists the card levels of the
/// opponent's knights (K) and archers (A).
///   index   0  1  2 | 3  4  5 | 6  7
///   castle  1  1  1 | 2  2  2 | 3  3
///   K       1  1  2 | 2  3  3 | 4  4
///   A       -  -  - | 1  2  3 | 3  4
std::unique_ptr<LevelsConfig> ThreeCastleLevels() {
    auto config = ScriptableObject::CreateInstance<LevelsConfig>();
    // Castle numbers count from 1 here, while CastleSave::CastleIndex counts from 0: castle 2 of
    // this table is the saved entry with index 1.
    const int castles[] = {1, 1, 1, 2, 2, 2, 3, 3};
    const int knights[] = {1, 1, 2, 2, 3, 3, 4, 4};
    const int archers[] = {0, 0, 0, 1, 2, 3, 3, 4};
    for (int i = 0; i < 8; ++i) {
        LevelData level;
        level.CastleIndex = castles[i];
        level.UnitDatas.push_back(UnitData{MortalEntityType::Knight, knights[i]});
        if (archers[i] > 0) level.UnitDatas.push_back(UnitData{MortalEntityType::Archer, archers[i]});
        config->TutorialLevels.push_back(level);
    }
    return config;
}

// Gives the level of the first unit of that type, or 0 when the level has none; 0 is below each
// upgrade level searched for, so such a level never counts as reached.
int UnitLevelOf(const LevelData& level, MortalEntityType type) {
    for (const UnitData& unit : level.UnitDatas) {
        if (unit.UnitType == type) return unit.Level;
    }
    return 0;
}

class VersionMigration : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        InstallConfigs();
    }

    // Configs is handed plain pointers while the fixture keeps ownership, so the assets must
    // outlive their use. Tests that restart and then migrate call this again first.
    void InstallConfigs() {
        Configs::Set(_remoteVersions.get());
        Configs::Set(_levels.get());
    }

    /// An old save: level 7 with knights at 3, archers at 2 and a locked wasp
    /// at 5, and three castles begun.
    void CopyVersionOneSave() {
        const std::filesystem::path fixtures = std::filesystem::path(VANTU_SOURCE_DIR) / "tests/fixtures/storage/v1";
        for (const char* name : {"GameStorage.json", "InventoryStorage.json", "CastlesStorage.json"}) {
            std::filesystem::copy_file(fixtures / name, FileOf(name));
        }
    }

    /// A new start on an empty save folder that then holds the old save.
    void RestartWithVersionOneSave() {
        // The folder is emptied before the copy because copy_file throws when its target exists.
        // The next read of a storage then finds the old save and nothing left by the previous
        // case.
        Restart();
        InstallConfigs();
        std::filesystem::remove_all(saveDir());
        std::filesystem::create_directories(saveDir());
        CopyVersionOneSave();
    }

    // Runs the check on a temporary service with no GameObject and no frame; the last test covers
    // the way through a real component.
    static void Migrate() { VersionService().CheckUpdates(); }

    static std::vector<int> CastleIndices() {
        std::vector<int> indices;
        for (const Castle& castle : CastlesStorage::Data().CastleSaves) indices.push_back(castle.CastleIndex);
        return indices;
    }

    std::unique_ptr<Remote::RemoteVersionConfigs> _remoteVersions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::unique_ptr<LevelsConfig> _levels = ThreeCastleLevels();
};

// Knights at 3 and archers at 2 are both first met at index 4, which lies in castle 2; the locked
// wasp at 5 does not count. Castle 2 begins at index 3, and saved levels count from 1, so the
// player lands on level 3 + 1 = 4. The levels found are logged as indices, which is why the
// message ends with 3.
TEST_F(VersionMigration, AnOldSaveMovesToTheFirstLevelOfTheCastleItsUnitsReach) {
    ExpectErrorContaining("Migration succeeded");
    CopyVersionOneSave();
    ASSERT_EQ(GameStorage::Data().CurrentVersionIndex, -1);  // the old layout has no version
    StatisticStorage::Statistic().PassedDefaultLevelInLocation = 4;
    BotStorage::Data().CurrentExtraBotIndex = 2;

    Migrate();

    const auto& game = GameStorage::Data();
    EXPECT_EQ(game.CurrentVersionIndex, 2);
    EXPECT_EQ(game.Level, 4);
    EXPECT_EQ(game.LevelIndexInLocation, 0);
    EXPECT_EQ(game.Coins, 850);  // the rest of the save is untouched
    EXPECT_TRUE(log().Contains("Migration succeeded - target level 4 from 7, castle 2 from 3, "
                               "first level in castle and resulted level 3"));
    // The first castle is kept; the found castle's entry is begun afresh.
    const auto& castles = CastlesStorage::Data().CastleSaves;
    ASSERT_EQ(castles.size(), 2u);
    EXPECT_EQ(castles[0].SpendedBricksCount, 900);
    EXPECT_EQ(castles[1].CastleIndex, 1);
    EXPECT_EQ(castles[1].SpendedBricksCount, 0);
    EXPECT_FALSE(castles[1].IsDamagedByInvasion);
    EXPECT_EQ(StatisticStorage::Statistic().PassedDefaultLevelInLocation, 0);
    EXPECT_EQ(BotStorage::Data().CurrentExtraBotIndex, 0);
    EXPECT_TRUE(Storages::IsQueued<GameStorage>());
    EXPECT_TRUE(Storages::IsQueued<CastlesStorage>());

    Storages::WriteSaveQueue();
    Restart();
    InstallConfigs();
    EXPECT_EQ(GameStorage::Data().CurrentVersionIndex, 2);
    Migrate();  // a later start stops at the version
    EXPECT_EQ(CastleIndices(), (std::vector<int>{0, 1}));
    // The queue was written before the restart, so an empty queue shows that the second check
    // changed nothing it would have to save.
    EXPECT_EQ(Storages::queuedCount(), 0);
}

// The units reach castle 2 in each case, so two entries are wanted. Three entries are cut and the
// last one is begun afresh, so its 300 bricks become 0; exactly two are left as they are and keep
// the 300; one or none is filled up with fresh entries.
TEST_F(VersionMigration, TheCastleListEndsWithAsManyEntriesAsTheCastleFound) {
    ExpectErrorContaining("Migration succeeded");
    struct Case {
        std::size_t entries;
        std::vector<int> indices;
        std::vector<int> bricks;
    };
    for (const Case& c : {Case{3, {0, 1}, {900, 0}}, Case{2, {0, 1}, {900, 300}}, Case{1, {0, 1}, {900, 0}},
                          Case{0, {0, 1}, {0, 0}}}) {
        SCOPED_TRACE(c.entries);
        RestartWithVersionOneSave();
        CastlesStorage::Data().CastleSaves.resize(c.entries);
        Migrate();
        EXPECT_EQ(CastleIndices(), c.indices);
        std::vector<int> bricks;
        for (const Castle& castle : CastlesStorage::Data().CastleSaves) bricks.push_back(castle.SpendedBricksCount);
        EXPECT_EQ(bricks, c.bricks);
        EXPECT_EQ(GameStorage::Data().Level, 4);
    }
}

// Castle 1 is found, so the list shrinks from three entries to one. That one is also the last, so
// it is begun afresh and its 900 bricks are gone.
TEST_F(VersionMigration, UnitsThatStopInTheFirstCastleLeaveOneFreshCastle) {
    ExpectErrorContaining("Migration succeeded");
    CopyVersionOneSave();
    InventoryStorage::Data().EntitySaves = {InventoryStorage::MortalEntitySave(MortalEntityType::Knight)};
    Migrate();
    EXPECT_EQ(GameStorage::Data().Level, 1);
    ASSERT_EQ(CastleIndices(), std::vector<int>{0});
    EXPECT_EQ(CastlesStorage::Data().CastleSaves[0].SpendedBricksCount, 0);
}

// No level has a unit at 9, the highest being 4, so the search runs to the end and keeps the last
// castle, 3, while the target level stays 0. Castle 3 starts at index 6, which gives level 7.
TEST_F(VersionMigration, AUnitNoLevelReachesStillCarriesTheCastleToTheEnd) {
    ExpectErrorContaining("Migration succeeded");
    CopyVersionOneSave();
    InventoryStorage::Data().EntitySaves.resize(1);
    InventoryStorage::Data().EntitySaves[0].UpgradeLevel = 9;
    Migrate();
    EXPECT_TRUE(log().Contains("target level 0 from 7, castle 3 from 3, first level in castle and resulted level 6"));
    EXPECT_EQ(GameStorage::Data().Level, 7);
    EXPECT_EQ(CastleIndices(), (std::vector<int>{0, 1, 2}));  // already three entries: nothing to fit
}

// Locked units are left out, so with all of them locked no castle is found and the log says 0. The
// version still moves to 2, so the migration is not tried again at the next start.
TEST_F(VersionMigration, WithNoCastleFoundTheLevelAndTheCastlesAreLeftAlone) {
    ExpectErrorContaining("Migration succeeded");
    CopyVersionOneSave();
    for (auto& entity : InventoryStorage::Data().EntitySaves) entity.IsUnlocked = false;
    Migrate();
    EXPECT_TRUE(log().Contains("castle 0 from 3"));
    EXPECT_EQ(GameStorage::Data().Level, 7);
    EXPECT_EQ(GameStorage::Data().LevelIndexInLocation, 2);
    EXPECT_EQ(GameStorage::Data().CurrentVersionIndex, 2);
    EXPECT_EQ(CastleIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CastlesStorage::Data().CastleSaves[2].SpendedBricksCount, 50);
}

// A save at version 2 or above is left as it is, and a player still on level 1 has no lower level
// to go to, so only the version is set.
TEST_F(VersionMigration, SavesThatNeedNoLevelMigrationOnlyGetTheirVersion) {
    struct Case {
        const char* name;
        int version, level;
        int expectedVersion;
    };
    for (const Case& c : {Case{"version 2", 2, 7, 2}, Case{"version 3", 3, 7, 3}, Case{"level 1", -1, 1, 2}}) {
        SCOPED_TRACE(c.name);
        RestartWithVersionOneSave();
        GameStorage::Data().CurrentVersionIndex = c.version;
        GameStorage::Data().Level = c.level;
        GameStorage::Data().LevelIndexInLocation = 2;
        Migrate();
        EXPECT_EQ(GameStorage::Data().CurrentVersionIndex, c.expectedVersion);
        EXPECT_EQ(GameStorage::Data().Level, c.level);
        EXPECT_EQ(GameStorage::Data().LevelIndexInLocation, 2);
        EXPECT_EQ(CastleIndices(), (std::vector<int>{0, 1, 2}));
        EXPECT_FALSE(Storages::IsQueued<CastlesStorage>());
        EXPECT_EQ(Storages::IsQueued<GameStorage>(), c.version < 2);
    }
    EXPECT_FALSE(log().Contains("Migration succeeded"));
}

TEST_F(VersionMigration, AFailedMigrationLeavesTheVersionForTheNextStart) {
    ExpectErrorContaining("the LevelsConfig asset is missing; the save is not migrated");
    CopyVersionOneSave();
    // SetUp() installed the levels, so they are taken away again. With the version left at -1 and
    // nothing queued, the next start can try the migration anew.
    Configs::Set<LevelsConfig>(nullptr);
    Configs::Set<Remote::RemoteVersionConfigs>(_remoteVersions.get());
    Migrate();
    EXPECT_EQ(GameStorage::Data().CurrentVersionIndex, -1);
    EXPECT_EQ(GameStorage::Data().Level, 7);
    EXPECT_FALSE(Storages::IsQueued<GameStorage>());
}

// A save that could not be read whole says nothing about its layout: no
// migration runs on it, now or at a later start, and the other records stay.
TEST_F(VersionMigration, ASaveNotReadWholeIsNeverMigrated) {
    ExpectErrorContaining("could not be read");
    struct Case {
        const char* name;
        const char* game;
    };
    // In the first save the version itself has the wrong type; in the second it is absent, which
    // in a readable save would give -1 and start a migration. Level and Coins are still read in
    // both.
    for (const Case& c : {Case{"a version of the wrong kind", R"({"Level":8,"Coins":1235,"CurrentVersionIndex":"x"})"},
                          Case{"another field of the wrong kind", R"({"Level":8,"Coins":1235,"HideUI":"x"})"}}) {
        SCOPED_TRACE(c.name);
        RestartWithVersionOneSave();
        WriteFile("GameStorage.json", c.game);
        Migrate();
        EXPECT_EQ(GameStorage::Data().Level, 8);
        EXPECT_EQ(GameStorage::Data().Coins, 1235);
        // The record takes the current version instead of -1, and that is what keeps the migration
        // out.
        EXPECT_EQ(GameStorage::Data().CurrentVersionIndex, VersionService::CURRENT_VERSION);
        EXPECT_EQ(CastleIndices(), (std::vector<int>{0, 1, 2}));
        EXPECT_FALSE(Storages::IsQueued<CastlesStorage>());

        Storages::WriteSaveQueue();
        Restart();
        InstallConfigs();
        Migrate();
        EXPECT_EQ(GameStorage::Data().Level, 8);
        EXPECT_EQ(CastleIndices(), (std::vector<int>{0, 1, 2}));
    }
    EXPECT_FALSE(log().Contains("Migration succeeded"));
}

// With the shipped story levels, a migrated player stands on the first level
// of a castle whose number is the length of the castle list, so the current
// castle (the last entry) is the castle of that level.
TEST_F(VersionMigration, TheShippedStoryLevelsPutThePlayerInTheCastleItsListEndsWith) {
    ExpectErrorContaining("Migration succeeded");
    Configs::RegisterBattleConfigTypes();
    std::string error;
    ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    LevelsConfig* shipped = Resources::Load<LevelsConfig>("LevelsConfig");
    ASSERT_NE(shipped, nullptr);
    Configs::Set(shipped);
    const auto& levels = shipped->TutorialLevels;

    // The knight's card level only rises along the story, so the first story
    // level giving the opponent's knights at least the player's upgrade level
    // is where the player's knights reach.
    for (int upgrade : {1, 3, 5}) {
        SCOPED_TRACE(upgrade);
        std::size_t reached = 0;
        while (reached < levels.size() && UnitLevelOf(levels[reached], MortalEntityType::Knight) < upgrade) ++reached;
        ASSERT_LT(reached, levels.size());
        std::size_t first = reached;
        while (first > 0 && levels[first - 1].CastleIndex == levels[reached].CastleIndex) --first;

        GameStorage::Data().CurrentVersionIndex = -1;
        // The last level, so the save is not taken for a level 1 save, which would skip the
        // migration.
        GameStorage::Data().Level = static_cast<int>(levels.size());
        InventoryStorage::MortalEntitySave knight(MortalEntityType::Knight);
        knight.UpgradeLevel = upgrade;
        InventoryStorage::Data().EntitySaves = {knight};
        CastlesStorage::Data().CastleSaves = {Castle(0), Castle(1), Castle(2), Castle(3)};
        Migrate();

        const int level = GameStorage::Data().Level;
        EXPECT_EQ(level, static_cast<int>(first) + 1);
        ASSERT_GE(level, 1);
        const int castleNumber = levels[static_cast<std::size_t>(level - 1)].CastleIndex;
        EXPECT_GE(castleNumber, 1);
        EXPECT_EQ(CastlesStorage::Data().CastleSaves.size(), static_cast<std::size_t>(castleNumber));
    }
}

// Adding the component does not run the check: the version stays -1 until the first World::Step().
// A restart clears the stored instance, so no pointer to the old world's service remains.
TEST_F(VersionMigration, TheServiceStoresItselfAndChecksBeforeItsFirstFrame) {
    EXPECT_EQ(VersionService::Instance(), nullptr);
    GameObject* host = GameObject::Create("VersionService");
    auto* service = host->AddComponent<VersionService>();
    EXPECT_EQ(GameStorage::Data().CurrentVersionIndex, -1);
    World::Step();
    EXPECT_EQ(VersionService::Instance(), service);
    EXPECT_EQ(GameStorage::Data().CurrentVersionIndex, 2);
    Restart();
    EXPECT_EQ(VersionService::Instance(), nullptr);
}

}  // namespace
}  // namespace Vantu::Tests
