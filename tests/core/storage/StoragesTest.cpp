#include "core/storage/BotStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/StatisticStorage.h"

#include "tests/core/storage/StorageFixture.h"

#include <engine/platform/Application.h>

#include <gtest/gtest.h>

namespace Vantu::Tests {
namespace {

using StorageQueue = StorageFixture;

TEST_F(StorageQueue, GetCachesOneRecordPerClassAndWritesNothingUntilSaved) {
    GameStorage& first = Storages::Get<GameStorage>();
    EXPECT_EQ(&first, &Storages::Get<GameStorage>());
    EXPECT_EQ(first.name(), "GameStorage");
    Storages::UpdateSaveQueue();
    EXPECT_TRUE(Files().empty());
}

TEST_F(StorageQueue, QueuedRecordsAreWrittenOnePerUpdateOldestFirst) {
    GameStorage::Data().Coins = 1;
    Storages::Save<GameStorage>();
    Storages::Save<BotStorage>();
    Storages::Save<StatisticStorage>();
    const std::vector<std::vector<std::string>> expected{
        {"GameStorage.json"},
        {"BotStorage.json", "GameStorage.json"},
        {"BotStorage.json", "GameStorage.json", "StatisticStorage.json"},
    };
    for (const auto& files : expected) {
        Storages::UpdateSaveQueue();
        EXPECT_EQ(Files(), files);
    }
}

TEST_F(StorageQueue, SavingTwiceQueuesOnceAndWritesTheStateAtWriteTime) {
    GameStorage::Data().Coins = 1;
    Storages::Save<GameStorage>();
    GameStorage::Data().Coins = 2;
    Storages::Save<GameStorage>();
    EXPECT_EQ(Storages::queuedCount(), 1);
    GameStorage::Data().Coins = 3;
    Storages::UpdateSaveQueue();
    EXPECT_EQ(Storages::queuedCount(), 0);
    Restart();
    EXPECT_EQ(GameStorage::Data().Coins, 3);
}

TEST_F(StorageQueue, SavingANeverReadClassWritesItsFileBackWithoutCachingIt) {
    WriteFile("GameStorage.json", R"({"Coins": 5})");
    Storages::Save<GameStorage>();
    Storages::Save<BotStorage>();  // no file: a file with the defaults
    GameStorage::Data().Coins = 9;  // a different instance from the queued one
    EXPECT_FALSE(Storages::IsQueued<GameStorage>());
    Storages::UpdateSaveQueue();
    Storages::UpdateSaveQueue();
    EXPECT_NE(ReadFile("GameStorage.json").find(R"("Coins":5,)"), std::string::npos);
    EXPECT_EQ(ReadFile("BotStorage.json"), BotStorage{}.ToJson());
    EXPECT_EQ(GameStorage::Data().Coins, 9);
}

TEST_F(StorageQueue, ClearingDeletesTheFilesButKeepsTheCachedRecords) {
    GameStorage::Data().Coins = 7;
    Storages::Save<GameStorage>();
    Storages::Save<BotStorage>();
    Storages::WriteSaveQueue();
    WriteFile("analytics.jsonl", "{}\n");
    Storages::ClearStorages();
    EXPECT_EQ(Files(), std::vector<std::string>{"analytics.jsonl"});
    EXPECT_EQ(GameStorage::Data().Coins, 7);
    Storages::Save<GameStorage>();
    Storages::UpdateSaveQueue();
    Restart();
    EXPECT_EQ(GameStorage::Data().Coins, 7);
}

TEST_F(StorageQueue, AnUnreadableFileIsKeptAsideAndTheRecordStartsFromItsDefaults) {
    ExpectErrorContaining("could not be read");
    struct Case {
        const char* text;
        int coins;
    };
    // The last: only one value is of the wrong kind, so what could be read is kept.
    for (const auto& [text, coins] : {Case{"{\"Level\": 4, \"Coins\": ", 0}, Case{"[1, 2]", 0}, Case{"", 0},
                                      Case{"\"text\"", 0}, Case{"{\"Level\": \"four\", \"Coins\": 6}", 6}}) {
        SCOPED_TRACE(text);
        Restart();
        std::filesystem::remove_all(saveDir());
        std::filesystem::create_directories(saveDir());
        WriteFile("GameStorage.json", text);
        log().Clear();
        EXPECT_EQ(GameStorage::Data().Level, 1);
        EXPECT_EQ(GameStorage::Data().Coins, coins);
        EXPECT_EQ(Files(), std::vector<std::string>{"GameStorage.json.corrupt-1"});
        EXPECT_EQ(ReadFile("GameStorage.json.corrupt-1"), text);
        EXPECT_TRUE(log().Contains("GameStorage.json.corrupt-1"));
    }
}

TEST_F(StorageQueue, EarlierCopiesKeptAsideAreNeverOverwritten) {
    ExpectErrorContaining("could not be read");
    WriteFile("GameStorage.json.corrupt-1", "first");
    WriteFile("GameStorage.json", "second");
    EXPECT_EQ(GameStorage::Data().Level, 1);
    EXPECT_EQ(ReadFile("GameStorage.json.corrupt-1"), "first");
    EXPECT_EQ(ReadFile("GameStorage.json.corrupt-2"), "second");

    // The next save writes a whole new file beside the kept copies.
    GameStorage::Data().Level = 3;
    Storages::Save<GameStorage>();
    Storages::UpdateSaveQueue();
    Restart();
    EXPECT_EQ(GameStorage::Data().Level, 3);
}

TEST_F(StorageQueue, PauseAndQuitWriteTheWholeQueue) {
    struct Case {
        const char* name;
        void (*notify)();
    };
    for (const Case& c : {Case{"pause", [] { World::ApplicationPause(true); }},
                          Case{"quit", [] { World::ApplicationQuit(); }}}) {
        SCOPED_TRACE(c.name);
        Restart();
        std::filesystem::remove_all(saveDir());
        std::filesystem::create_directories(saveDir());
        GameStorage::Data().Coins = 11;
        Storages::Save<GameStorage>();
        InventoryStorage::Data().EntitySaves.emplace_back(MortalEntityType::Knight);
        Storages::Save<InventoryStorage>();
        World::ApplicationPause(false);  // coming back changes nothing
        EXPECT_TRUE(Files().empty());
        c.notify();
        EXPECT_EQ(Storages::queuedCount(), 0);
        Restart();
        EXPECT_EQ(GameStorage::Data().Coins, 11);
        EXPECT_EQ(InventoryStorage::Data().EntitySaves.size(), 1u);
    }
}

TEST_F(StorageQueue, AFailedWriteKeepsTheRecordQueuedAndAsksTheAppToQuit) {
    ExpectErrorContaining("GameStorage.json");
    GameStorage::Data().Coins = 21;
    // A folder where the file should be: the rename over it fails.
    std::filesystem::create_directories(FileOf("GameStorage.json"));
    Storages::Save<GameStorage>();
    Storages::UpdateSaveQueue();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Storages::queuedCount(), 1);

    std::filesystem::remove(FileOf("GameStorage.json"));
    World::ApplicationQuit();
    EXPECT_EQ(Storages::queuedCount(), 0);
    Restart();
    EXPECT_EQ(GameStorage::Data().Coins, 21);
}

TEST_F(StorageQueue, TemporaryFilesLeftByAnInterruptedWriteAreSweptOnLoad) {
    WriteFile("GameStorage.json", R"({"Coins": 4})");
    WriteFile("GameStorage.json.tmp-123-0", R"({"Coi)");
    WriteFile("BotStorage.json.tmp-123-1", "");
    EXPECT_EQ(GameStorage::Data().Coins, 4);
    EXPECT_EQ(Files(), (std::vector<std::string>{"BotStorage.json.tmp-123-1", "GameStorage.json"}));
}

}  // namespace
}  // namespace Vantu::Tests
