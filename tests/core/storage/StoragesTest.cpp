/*
 * Runs the record cache and the save queue behind it against real files in a save folder. A test
 * changes a record through Data(), queues it with Save, and has it written by UpdateSaveQueue, by
 * WriteSaveQueue or by a pause or quit notification. Restart then drops the cached records, so the
 * next Get or Data reads the files again; without it, an expectation on a value would just see the
 * record still in memory. The cache, the queue and the folder are shared by the calls of a test,
 * so the order of reading, saving and restarting decides what is checked.
 */
#include "core/storage/BotStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/StatisticStorage.h"

#include "tests/core/storage/StorageFixture.h"
#include "tests/support/PipeGuard.h"

#include <engine/platform/Application.h>

#include <gtest/gtest.h>

namespace Vantu::Tests {
namespace {

using StorageQueue = StorageFixture;

TEST_F(StorageQueue, GetCachesOneRecordPerClassAndWritesNothingUntilSaved) {
    GameStorage& first = Storages::Get<GameStorage>();
    EXPECT_EQ(&first, &Storages::Get<GameStorage>());
    EXPECT_EQ(first.name(), "GameStorage");
    // Get alone queues nothing, so this update finds no work and the folder stays empty.
    Storages::UpdateSaveQueue();
    EXPECT_TRUE(Files().empty());
}

// Get keeps each class's record at hand; a reset that replaces the cache
// must show at the next Get, for classes read before it and after it.
TEST_F(StorageQueue, ARecordReplacedByAResetShowsAtTheNextGet) {
    // Neither change is saved, so 3 and 4 exist in memory alone. After the restart GameStorage
    // comes from the file (8), and BotStorage, which has no file, falls back to its default (0).
    GameStorage::Data().Coins = 3;
    BotStorage::Data().LastPredictedLevel = 4;
    WriteFile("GameStorage.json", R"({"Coins": 8})");
    Restart();
    EXPECT_EQ(GameStorage::Data().Coins, 8);
    EXPECT_EQ(BotStorage::Data().LastPredictedLevel, 0);
    // A class only saved, never read, is not cached: a later Get reads it once and keeps it.
    Storages::Save<InventoryStorage>();
    InventoryStorage& read = Storages::Get<InventoryStorage>();
    // The query is about the cached instance. The queue still holds the separate one that Save
    // loaded for itself, so the answer is no until the second Save below queues the cached one.
    EXPECT_FALSE(Storages::IsQueued<InventoryStorage>());
    EXPECT_EQ(&read, &Storages::Get<InventoryStorage>());
    Storages::Save<InventoryStorage>();
    EXPECT_TRUE(Storages::IsQueued<InventoryStorage>());
}

TEST_F(StorageQueue, QueuedRecordsAreWrittenOnePerUpdateOldestFirst) {
    GameStorage::Data().Coins = 1;
    Storages::Save<GameStorage>();
    Storages::Save<BotStorage>();
    Storages::Save<StatisticStorage>();
    // Each row is the whole folder after one more update, sorted by name and not by time:
    // BotStorage.json leads the second row although it was written after GameStorage.json.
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
    // The queue refers to the record and takes no snapshot: Coins was 1 and then 2 at the two
    // saves, and the 3 set afterwards is what reaches the file.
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
    // Two instances are queued, and an update writes one, so two updates are needed before both
    // files can be checked.
    Storages::UpdateSaveQueue();
    Storages::UpdateSaveQueue();
    // The comma in the searched text keeps a longer number such as 50 from passing for 5.
    EXPECT_NE(ReadFile("GameStorage.json").find(R"("Coins":5,)"), std::string::npos);
    EXPECT_EQ(ReadFile("BotStorage.json"), BotStorage{}.ToJson());
    EXPECT_EQ(GameStorage::Data().Coins, 9);
}

TEST_F(StorageQueue, ClearingDeletesTheFilesButKeepsTheCachedRecords) {
    GameStorage::Data().Coins = 7;
    Storages::Save<GameStorage>();
    Storages::Save<BotStorage>();
    Storages::WriteSaveQueue();
    // This file belongs to no record, so clearing must leave it where it is.
    WriteFile("analytics.jsonl", "{}\n");
    Storages::ClearStorages();
    EXPECT_EQ(Files(), std::vector<std::string>{"analytics.jsonl"});
    EXPECT_EQ(GameStorage::Data().Coins, 7);
    // The cached record outlives its file, so saving it again brings the file back with the same 7
    // coins.
    Storages::Save<GameStorage>();
    Storages::UpdateSaveQueue();
    Restart();
    EXPECT_EQ(GameStorage::Data().Coins, 7);
}

// A file that cannot be read whole is kept aside, and the record as read
// (the values that could be read, defaults for the rest) is stored in its
// place at once: that is what the next start finds, whole.
TEST_F(StorageQueue, AnUnreadableFileIsKeptAsideAndTheRecordAsReadSurvivesTheNextStart) {
    ExpectErrorContaining("could not be read");
    // The numbers are what the record must hold after reading `text`. Level 1, Coins 0 and an
    // empty list are the defaults: the "cut short" text does contain a Level of 4, but a text that
    // does not parse as a whole yields nothing, so 1 is expected.
    struct Case {
        const char* name;
        std::string text;
        int level, coins;
        std::vector<int> tutorials;
    };
    // Many wrong elements in one list show that the log message stays bounded (under 1000
    // characters below) instead of growing with the errors. The Level before the list must still
    // be read as 5.
    std::string manyWrong = R"({"Level":5,"CompletedTutorialsIndexes":[)";
    for (int i = 0; i < 200000; ++i) manyWrong += i == 0 ? "\"x\"" : ",\"x\"";
    manyWrong += "]}";
    const Case cases[] = {
        {"cut short", "{\"Level\": 4, \"Coins\": ", 1, 0, {}},
        {"a list", "[1, 2]", 1, 0, {}},
        {"empty", "", 1, 0, {}},
        {"a text", "\"text\"", 1, 0, {}},
        {"one value of the wrong kind", R"({"Level":8,"Coins":1235,"HideUI":"x"})", 8, 1235, {}},
        {"a level of the wrong kind", R"({"Level":"four","Coins":6})", 1, 6, {}},
        {"list elements of the wrong kind", R"({"Level":8,"CompletedTutorialsIndexes":[0,"x",2,{}]})", 8, 0, {0, 2}},
        {"200000 list elements of the wrong kind", manyWrong, 5, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Emptying the folder makes the numbering of kept copies start again at 1 for the next
        // case; the restart before it drops the record cached by the previous one.
        std::filesystem::remove_all(saveDir());
        std::filesystem::create_directories(saveDir());
        WriteFile("GameStorage.json", c.text);
        log().Clear();
        // This first access does all the work: it reads the file, keeps it aside, logs the error
        // and stores the record again. The expectations on files and log depend on it.
        EXPECT_EQ(GameStorage::Data().Level, c.level);
        EXPECT_EQ(GameStorage::Data().Coins, c.coins);
        EXPECT_FALSE(Storages::Get<GameStorage>().readWhole());
        EXPECT_EQ(Files(), (std::vector<std::string>{"GameStorage.json", "GameStorage.json.corrupt-1"}));
        EXPECT_EQ(ReadFile("GameStorage.json.corrupt-1"), c.text);
        EXPECT_TRUE(log().Contains("GameStorage.json.corrupt-1"));
        EXPECT_LT(log().entries().back().message.size(), 1000u);

        // Nothing saved the record during the run; the next start still finds it.
        Restart();
        log().Clear();
        EXPECT_EQ(GameStorage::Data().Level, c.level);
        EXPECT_EQ(GameStorage::Data().Coins, c.coins);
        EXPECT_EQ(GameStorage::Data().CompletedTutorialsIndexes, c.tutorials);
        // The second start reads the replacement, which is well formed, so there is no new error
        // and no second kept copy.
        EXPECT_TRUE(Storages::Get<GameStorage>().readWhole());
        EXPECT_TRUE(log().errors().empty());
        EXPECT_EQ(Files().size(), 2u);
    }
}

// A named pipe, a folder or a device node where a record's file should be
// is kept aside like any unreadable file, and never waited on.
TEST_F(StorageQueue, SomethingOtherThanAFileInARecordsPlaceIsKeptAsideWithoutWaiting) {
    ExpectErrorContaining("could not be read");
    ExpectErrorContaining("FileSystem: cannot read");
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c : {Case{"pipe", "it is a named pipe, not a file"}, Case{"folder", "it is a folder, not a file"}}) {
        SCOPED_TRACE(c.name);
        Restart();
        std::filesystem::remove_all(saveDir());
        std::filesystem::create_directories(saveDir());
        if (std::string(c.name) == "pipe") {
            // Opening a named pipe for reading normally blocks until a writer appears, so a plain
            // read here could hang the test run.
            TestSupport::MakePipe(FileOf("GameStorage.json").string());
        } else {
            std::filesystem::create_directory(FileOf("GameStorage.json"));
        }
        log().Clear();
        const std::string kept = FileOf("GameStorage.json.corrupt-1").string();
        // The read happens inside the closure, under the guard. Its expectation of Level 1 shows
        // that the record falls back to its defaults.
        ASSERT_TRUE(TestSupport::ReturnsWithoutWaitingOn(FileOf("GameStorage.json").string(),
                                                         [] { EXPECT_EQ(GameStorage::Data().Level, 1); }));
        EXPECT_TRUE(log().Contains(c.reason));
        EXPECT_TRUE(std::filesystem::is_regular_file(FileOf("GameStorage.json")));
        // The kept thing is still a pipe or a folder, so the check is for existence and not for a
        // regular file.
        EXPECT_TRUE(std::filesystem::exists(kept));
    }
}

TEST_F(StorageQueue, EarlierCopiesKeptAsideAreNeverOverwritten) {
    ExpectErrorContaining("could not be read");
    WriteFile("GameStorage.json.corrupt-1", "first");
    WriteFile("GameStorage.json", "second");
    // Reading "second" fails, and since the name ending in 1 is taken, the copy goes to the next
    // number, 2.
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
    // `notify` is a plain function pointer, which the lambdas below convert to because they
    // capture nothing.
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
        // One notification must empty the queue of both records, where UpdateSaveQueue would need
        // two calls.
        EXPECT_EQ(Storages::queuedCount(), 0);
        Restart();
        EXPECT_EQ(GameStorage::Data().Coins, 11);
        EXPECT_EQ(InventoryStorage::Data().EntitySaves.size(), 1u);
    }
}

TEST_F(StorageQueue, AFailedWriteKeepsTheRecordQueuedAndAsksTheAppToQuit) {
    ExpectErrorContaining("GameStorage.json");
    // The record has to be read before the folder is made. Read afterwards, it would have the
    // folder moved aside, and the write meant to fail would succeed.
    GameStorage::Data().Coins = 21;
    // A folder where the file should be: the rename over it fails.
    std::filesystem::create_directories(FileOf("GameStorage.json"));
    Storages::Save<GameStorage>();
    Storages::UpdateSaveQueue();
    EXPECT_TRUE(Application::quitRequested());
    // The record stays queued after the failure, so the quit below can write it once the folder is
    // gone, without another Save.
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
    // The sweep covers the temporary files of the record being loaded. BotStorage is not read
    // here, so its leftover stays, and the half-written text in the other one does not replace the
    // finished file's 4 coins.
    EXPECT_EQ(Files(), (std::vector<std::string>{"BotStorage.json.tmp-123-1", "GameStorage.json"}));
}

}  // namespace
}  // namespace Vantu::Tests
