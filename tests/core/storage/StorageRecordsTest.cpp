/*
 * Checks the save records through their JSON: what a new record holds, what is written, and what
 * comes back after a simulated app start. A test changes the cached record, Save queues it,
 * UpdateSaveQueue writes the file, Restart drops the cache and the next access reads the file
 * again. Tests with a hand-written file call WriteFile before the first access, since a loaded
 * record stays cached.
 */
#include "tests/core/storage/AllRecords.h"
#include "tests/core/storage/StorageFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace Vantu::Tests {
namespace {

using StorageRecords = StorageFixture;

TEST_F(StorageRecords, EveryRecordComesBackEqualFromItsFileAfterARestart) {
    // Kept as text because the cached records are gone after Restart.
    std::map<std::string, std::string> written;
    std::vector<std::string> expectedFiles;
    for (const RecordEntry& record : AllRecords()) {
        const std::string defaults = record.create()->ToJson();
        record.fill(1);
        record.save();
        written[record.name] = record.get().ToJson();
        EXPECT_NE(written[record.name], defaults) << record.name << " was not changed by its filler";
        expectedFiles.push_back(std::string(record.name) + ".json");
    }
    // One call per queued record; the check below fails if that doesn't empty the queue.
    for (std::size_t i = 0; i < AllRecords().size(); ++i) Storages::UpdateSaveQueue();
    EXPECT_EQ(Storages::queuedCount(), 0);
    std::sort(expectedFiles.begin(), expectedFiles.end());
    // Files() is sorted, hence the sort above; the exact match also rules out leftover temporary
    // files.
    EXPECT_EQ(Files(), expectedFiles);

    Restart();
    for (const RecordEntry& record : AllRecords()) {
        SCOPED_TRACE(record.name);
        EXPECT_EQ(record.get().name(), record.name);
        EXPECT_EQ(record.get().ToJson(), written[record.name]);
        EXPECT_EQ(ReadFile(std::string(record.name) + ".json"), written[record.name]);
    }
}

TEST_F(StorageRecords, WriteCompactObjectsInDeclarationOrderWithEnumerationsAsNumbers) {
    CastlesStorage castles;
    // emplace_back returns the new element, so castle 0 is added and changed in one line.
    castles.data.CastleSaves.emplace_back(0).SpendedBricksCount = 5;
    castles.data.JourneyLevelIndex = 3;
    EXPECT_EQ(castles.ToJson(),
              R"({"CastleSaves":[{"CastleIndex":0,"SpendedBricksCount":5,"IsDamagedByInvasion":false,)"
              R"("BuildAttempts":0,"InvasionsTaken":[]}],"JourneyLevelIndex":3})");

    GameStorage game;
    const std::string json = game.ToJson();
    // Searching backwards from position 0 can match at the start alone, so this is a prefix check.
    EXPECT_EQ(json.rfind(R"({"Level":1,"LevelIndexInLocation":0,"StoryCurrentDifficultyIndex":0,)", 0), 0u);
    // 16 is LanguageType::Unknown, the default; renumbering the enumeration would change the
    // meaning of files already written.
    EXPECT_NE(json.find(R"("OverrideLanguage":16,"OverrideLocation":0,"CompletedTutorialsIndexes":[],)"),
              std::string::npos);
    // The closing brace pins RateUsShown as the last field.
    EXPECT_NE(json.find(R"("LocalTimeSkip":0,"RateUsShown":false})"), std::string::npos);

    // A mission without a title has none, which the file shows as null.
    MissionsStorage missions;
    missions.data.MissionsStatus.emplace_back();
    EXPECT_NE(missions.ToJson().find(R"({"MissionTitle":null,"MissionId":0,)"), std::string::npos);
}

TEST_F(StorageRecords, NewRecordsStartFromTheirDefaults) {
    const auto& game = GameStorage::Data();
    EXPECT_EQ(game.Level, 1);
    EXPECT_TRUE(game.HapticEnabled && game.MusicEnabled && game.SoundEnabled);
    EXPECT_EQ(game.PvpTickets, -1);
    EXPECT_EQ(game.OverrideConfigVersion, -1);
    EXPECT_EQ(game.CurrentVersionIndex, -1);
    EXPECT_EQ(game.OverrideLanguage, LanguageType::Unknown);
    EXPECT_TRUE(game.CompletedTutorialsIndexes.empty() && game.ShowedTips.empty() && game.RewardShowsCounts.empty());

    EXPECT_EQ(MissionsStorage::Data().MissionEnergy, 10);
    for (const auto* timer : {&ChestsStorage::Data().ChestSpeedUpRvTimer, &ChestsStorage::Data().LoseBonusRvTimer,
                              &ChestsStorage::Data().SpellsOfferRvTimer}) {
        EXPECT_EQ(timer->AvailableRvCount, -1);
    }
    const Managers::ChestData chest(2);
    EXPECT_EQ(chest.ChestState, Managers::ChestState::New);
    EXPECT_EQ(chest.OpenStartsAt, -1);
    EXPECT_EQ(Managers::GlobalRewardData{}.FlowReason, CurrencyFlowReason::Other);
    EXPECT_EQ(Managers::GlobalRewardData{}.FlowPlace, CurrencyFlowPlace::Other);
    EXPECT_EQ(StatisticStorage::Statistic().FirstLoginTime, -1);
    EXPECT_EQ(StatisticStorage::Statistic().LastCardUnlockLevel, 1);
    // Reading defaults must not create files.
    EXPECT_TRUE(Files().empty());
}

TEST_F(StorageRecords, NewInventoryEntriesUnlockOnlyTheFirstUnit) {
    struct Case {
        MortalEntityType type;
        bool unlocked, preview;
        int unlockLevel;
    };
    // Unlocked at level 1, previewed but locked, and neither; a locked entry has the unlock level
    // -1.
    for (const Case& c : {Case{MortalEntityType::Knight, true, true, 1}, Case{MortalEntityType::Archer, false, true, -1},
                          Case{MortalEntityType::Mammoth, false, false, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const InventoryStorage::MortalEntitySave save(c.type);
        EXPECT_EQ(save.EntityType, c.type);
        EXPECT_EQ(save.IsUnlocked, c.unlocked);
        EXPECT_EQ(save.PreviewShowed, c.preview);
        EXPECT_EQ(save.UnlockLevel, c.unlockLevel);
        EXPECT_EQ(save.UpgradeLevel, 1);
        EXPECT_EQ(save.LastUnlockedTierIndex, 1);
        EXPECT_EQ(save.LastUnlockedSkillIndex, -1);
    }
}

TEST_F(StorageRecords, RandomIdIsDrawnForNewRecordsAndKeptFromFiles) {
    // The id is random, so the range is checked instead: 0 is allowed, the bound itself is not.
    for (int i = 0; i < 50; ++i) {
        const StatisticStorage::GameStatisticData fresh;
        EXPECT_GE(fresh.RandomID, 0);
        EXPECT_LT(fresh.RandomID, StatisticStorage::GameStatisticData::RANDOM_ID_BOUND);
    }
    WriteFile("StatisticStorage.json", R"({"RandomID":17})");
    EXPECT_EQ(StatisticStorage::Statistic().RandomID, 17);
}

TEST_F(StorageRecords, RewardShowsCountsOfAnyOtherLengthComeBackAsSevenZerosAndAreSaved) {
    const std::vector<int> sevenZeros(7, 0);
    // Lengths 0, 3 and 8. Old counts are not padded or cut: {4, 4, 4} comes back as seven zeros.
    // The parentheses in the last one matter, since braces would give the two elements 8 and 1.
    for (const std::vector<int>& stored : {std::vector<int>{}, std::vector<int>{4, 4, 4}, std::vector<int>(8, 1)}) {
        SCOPED_TRACE(stored.size());
        // Clears the queue too, so a queued record below comes from this round's getter.
        Restart();
        GameStorage::Data().RewardShowsCounts = stored;
        EXPECT_EQ(GameStorage::Data().GetRewardShowsCounts(), sevenZeros);
        EXPECT_TRUE(Storages::IsQueued<GameStorage>());
    }
    Restart();
    // Seven entries are accepted: the values come back unchanged and nothing is queued.
    const std::vector<int> stale{9, 1, 2, 3, 4, 5, 6};
    GameStorage::Data().RewardShowsCounts = stale;
    EXPECT_EQ(GameStorage::Data().GetRewardShowsCounts(), stale);
    EXPECT_FALSE(Storages::IsQueued<GameStorage>());
}

TEST_F(StorageRecords, UnknownKeysAreIgnoredAndMissingKeysKeepTheirDefaults) {
    WriteFile("GameStorage.json", R"({"Level":5,"RemovedLongAgo":[1,2],"Coins":30})");
    // 2 is the stored number of Archer. Fields missing from a list element keep that element's
    // defaults.
    WriteFile("InventoryStorage.json", R"({"EntitySaves":[{"EntityType":2,"IsUnlocked":true}]})");
    const auto& game = GameStorage::Data();
    EXPECT_EQ(game.Level, 5);
    EXPECT_EQ(game.Coins, 30);
    EXPECT_EQ(game.PvpTickets, -1);
    EXPECT_TRUE(game.MusicEnabled);
    const auto& archer = InventoryStorage::Data().EntitySaves.at(0);
    EXPECT_EQ(archer.EntityType, MortalEntityType::Archer);
    EXPECT_TRUE(archer.IsUnlocked);
    EXPECT_EQ(archer.UpgradeLevel, 1);
    EXPECT_EQ(archer.LastUnlockedSkillIndex, -1);
    EXPECT_EQ(Files().size(), 2u);  // nothing was kept aside
}

TEST_F(StorageRecords, RewardPackCodeIsStoredButItsSetFlagIsNot) {
    Managers::GlobalRewardData reward;
    reward.SetCardPackCode(12);
    // Proves the flag was set before saving, so its absence after loading means something.
    ASSERT_TRUE(reward.PackCodeSetted());
    ShopStorage::Data().SavedRewardsQueue = {reward};
    Storages::Save<ShopStorage>();
    Storages::UpdateSaveQueue();
    Restart();
    const auto& loaded = ShopStorage::Data().SavedRewardsQueue.at(0);
    EXPECT_EQ(loaded.CardPackCode, 12);
    EXPECT_FALSE(loaded.PackCodeSetted());
}

TEST_F(StorageRecords, ReceiptsAndStatisticsHelpers) {
    auto& shop = ShopStorage::Data();
    EXPECT_FALSE(shop.HasPurchase("vip"));
    shop.PurchaseSave("vip");
    // A repeated purchase isn't merged: one id, two receipts.
    shop.PurchaseSave("vip");
    EXPECT_TRUE(shop.HasPurchase("vip"));
    EXPECT_EQ(shop.Receipts.size(), 2u);

    auto& missions = MissionsStorage::Data();
    missions.Statistic.UserFights = 3;
    missions.ClearStatistics();
    EXPECT_EQ(missions.Statistic.UserFights, 0);

    auto& avatars = AvatarsStorage::Data();
    avatars.AvatarSaves.emplace_back("knight_face");
    EXPECT_TRUE(avatars.ContainsAvatarSave("knight_face"));
    EXPECT_FALSE(avatars.ContainsAvatarSave("archer_face"));
}

TEST_F(StorageRecords, CurrentCastleAnalyticsEntryIsAddedOnlyWhenMissing) {
    // The current castle is looked up in CastlesStorage; with castles 0 and 1 saved it is castle
    // 1, which has no analytics entry yet.
    CastlesStorage::Data().CastleSaves = {CastlesStorage::CastleSave(0), CastlesStorage::CastleSave(1)};
    auto& analytics = AnalyticsStorage::Data();
    analytics.CastleProgressionSaves = {AnalyticsStorage::CastleProgressionSave(0)};
    // The getter returns a reference into the list, so the flag lands in the stored entry. Adding
    // an entry can move the elements, so don't hold such a reference across a call that may add
    // one.
    analytics.GetCurrentCastleSave().Percent20Reached = true;
    ASSERT_EQ(analytics.CastleProgressionSaves.size(), 2u);
    EXPECT_EQ(analytics.CastleProgressionSaves[1].CastleIndex, 1);
    // The second call finds the entry for castle 1 and adds nothing.
    EXPECT_TRUE(analytics.GetCurrentCastleSave().Percent20Reached);
    EXPECT_EQ(analytics.CastleProgressionSaves.size(), 2u);
}

}  // namespace
}  // namespace Vantu::Tests
