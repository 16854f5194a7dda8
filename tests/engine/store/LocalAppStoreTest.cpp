/*
 * Runs the local store against a small catalogue and a temporary save folder, and checks what it
 * reports to the game and in which frame. Start plays a new launch of the app: it drops the old
 * store, resets the world and opens a new store over the same save folder, so what survives comes
 * from disk. The listener writes to the shared Heard record, which Start empties. Time moves only
 * when a test steps the world, so frame numbers in the expected events are exact.
 */
#include <engine/core/LogCapture.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/FileSystem.h>
#include <engine/resources/Resources.h>
#include <engine/store/LocalAppStore.h>

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Tests register p.gems, p.pack, p.retired and p.missing. That leaves p.unregistered listed here
// but not registered, and p.missing registered but not listed.
const char* const CATALOGUE = R"({"products": [
    {"id": "p.gems", "price": "$0.99"},
    {"id": "p.pack", "price": "$4.99"},
    {"id": "p.retired", "price": "$1.99", "available": false},
    {"id": "p.unregistered", "price": "$2.99"}]})";

/// What the store told the game, in order.
struct Heard {
    std::vector<std::string> events;
    std::vector<StoreTransaction> purchases;
    // The callbacks hold a pointer to this object, so it must stay in place for as long as a store
    // may call them. Assigning a new Heard to the fixture's member keeps the address.
    AppStoreListener Listener() {
        AppStoreListener listener;
        listener.ready = [this] { events.push_back("ready@" + std::to_string(Time::frameCount())); };
        listener.initializeFailed = [this](const std::string& reason) { events.push_back("failed " + reason); };
        listener.purchased = [this](const StoreTransaction& t) {
            purchases.push_back(t);
            events.push_back("purchased " + t.productId + "@" + std::to_string(Time::frameCount()));
        };
        listener.purchaseFailed = [this](const std::string& id, StorePurchaseFailure failure, const std::string&) {
            events.push_back(std::string(failure == StorePurchaseFailure::Cancelled ? "cancelled " : "declined ") + id);
        };
        return listener;
    }
};

class LocalAppStoreTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        data = std::make_unique<TestSupport::TempDataRoot>("vantu-store-data");
        // Kept because Start has to set it again after World::Reset.
        root = Resources::dataRoot();
        const std::filesystem::path catalogue = std::filesystem::path(root) / "store";
        std::filesystem::create_directories(catalogue);
        std::ofstream(catalogue / "Catalogue.json") << CATALOGUE;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time out of each other's
        // saves; remove_all clears what an earlier run with the same name left.
        saves = std::filesystem::temp_directory_path() /
                ("vantu-store-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        FileSystem::SetPersistentDataPath(saves.string());
    }
    void TearDown() override {
        // The store goes first, while the world and its save folder still exist.
        store.reset();
        WorldTest::TearDown();
        std::filesystem::remove_all(saves);
        data.reset();
    }

    /// A new run of the app: the old store ends where it stands (nothing more
    /// written), a new one starts over the same save folder.
    void Start(LocalAppStore::Outcome outcome = LocalAppStore::Outcome::Success) {
        // The old store must be gone before its world is reset and before heard, which its
        // callbacks write to, is replaced.
        store.reset();
        World::Reset();
        // Both paths are set again after the reset and before the new store is created. The
        // outcome and the purchase frames are set before Initialize, so they already hold for
        // purchases left over from an earlier run.
        FileSystem::SetPersistentDataPath(saves.string());
        Resources::SetDataRoot(root);
        heard = Heard{};
        store = std::make_unique<LocalAppStore>();
        store->SetOutcome(outcome);
        store->SetPurchaseFrames(PURCHASE_FRAMES);
        store->Initialize({"p.gems", "p.pack", "p.retired", "p.missing"}, heard.Listener());
    }
    void StartReady(LocalAppStore::Outcome outcome = LocalAppStore::Outcome::Success) {
        Start(outcome);
        World::Step();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(store->isReady());
    }

    static constexpr int PURCHASE_FRAMES = 4;
    std::unique_ptr<TestSupport::TempDataRoot> data;
    std::string root;
    std::filesystem::path saves;
    std::unique_ptr<LocalAppStore> store;
    Heard heard;
};

TEST_F(LocalAppStoreTest, TurnsReadyAFrameLaterWithTheRegisteredProductsOfTheCatalogue) {
    LogCapture log;
    Start();
    EXPECT_FALSE(store->isReady());
    EXPECT_FALSE(store->FindProduct("p.gems").has_value()) << "nothing is known before ready";
    World::Step();
    ASSERT_TRUE(store->isReady());
    // Start alone reports nothing; the single step brings the report in frame 1.
    EXPECT_EQ(heard.events, std::vector<std::string>{"ready@1"});
    EXPECT_EQ(store->FindProduct("p.pack")->priceText, "$4.99");
    // A retired product is still found, but marked as not for sale.
    EXPECT_FALSE(store->FindProduct("p.retired")->availableToPurchase);
    EXPECT_FALSE(store->FindProduct("p.unregistered").has_value()) << "listed but not registered";
    EXPECT_FALSE(store->FindProduct("p.missing").has_value()) << "registered but not listed";
    EXPECT_TRUE(log.Contains("the catalogue does not list 'p.missing'"));
}

TEST_F(LocalAppStoreTest, APurchaseEndsWithTheOutcomeAfterItsFrames) {
    struct Case {
        LocalAppStore::Outcome outcome;
        const char* heard;
        std::size_t unconfirmed;
    };
    const Case cases[] = {
        {LocalAppStore::Outcome::Success, "purchased p.gems@5", 1},
        {LocalAppStore::Outcome::Fail, "declined p.gems", 0},
        {LocalAppStore::Outcome::Cancel, "cancelled p.gems", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heard);
        // The success case leaves an unconfirmed purchase on disk, which would otherwise be
        // reported and counted in the next case.
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        StartReady(c.outcome);
        // Drops the ready event, so that just the purchase's own event remains to compare.
        heard.events.clear();
        std::string error;
        ASSERT_TRUE(store->Purchase("p.gems", error)) << error;
        // The store is ready in frame 1 and a purchase takes 4 frames, so it ends in frame 5.
        // Three steps reach frame 4 with nothing heard; two more pass frame 5, and the event must
        // carry that number.
        World::StepFrames(PURCHASE_FRAMES - 1);
        EXPECT_TRUE(heard.events.empty()) << "never before its frames";
        World::StepFrames(2);
        EXPECT_EQ(heard.events, std::vector<std::string>{c.heard});
        EXPECT_EQ(store->UnconfirmedTransactions().size(), c.unconfirmed);
    }
}

TEST_F(LocalAppStoreTest, APurchaseThatCannotStartIsRefusedAtOnceAndReportsNothing) {
    Start();
    std::string error;
    // Nothing has been stepped since Start, so the store is not ready yet.
    EXPECT_FALSE(store->Purchase("p.gems", error));
    EXPECT_EQ(error, "the store is not ready");
    World::Step();
    // One is listed but not available, the other is not in the catalogue.
    for (const char* id : {"p.retired", "p.missing"}) {
        EXPECT_FALSE(store->Purchase(id, error)) << id;
    }
    ASSERT_TRUE(store->Purchase("p.gems", error));
    EXPECT_FALSE(store->Purchase("p.gems", error)) << "one purchase of a product at a time";
    EXPECT_EQ(error, "a purchase of 'p.gems' is already in flight");
    World::StepFrames(PURCHASE_FRAMES + 2);
    // Six frames are enough for any started purchase to end, so a count of one shows that the
    // refused calls started nothing.
    EXPECT_EQ(heard.purchases.size(), 1u);
}

TEST_F(LocalAppStoreTest, NeverReadyNeverAnswers) {
    Start(LocalAppStore::Outcome::NeverReady);
    // A normal start needs one step, so 30 leave ample time for a wrong answer to appear.
    World::StepFrames(30);
    EXPECT_FALSE(store->isReady());
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FALSE(store->RestoreTransactions());
}

TEST_F(LocalAppStoreTest, AChargedPurchaseIsReportedAtEveryStartUntilConfirmed) {
    StartReady();
    std::string error;
    ASSERT_TRUE(store->Purchase("p.pack", error));
    World::StepFrames(PURCHASE_FRAMES + 1);
    ASSERT_EQ(heard.purchases.size(), 1u);
    // Copied, because the next Start empties heard.
    const std::string id = heard.purchases[0].transactionId;

    // Two runs show that reporting a purchase does not confirm it. heard starts empty each time,
    // so a count of one means one report per launch, made by the end of the ready step.
    for (int run = 0; run < 2; ++run) {
        StartReady();
        ASSERT_EQ(heard.purchases.size(), 1u) << "run " << run;
        EXPECT_EQ(heard.purchases[0].transactionId, id);
        EXPECT_EQ(heard.purchases[0].productId, "p.pack");
    }
    // Confirming must also reach the save folder, since the launch that follows starts from there
    // and must stay silent.
    store->Confirm(id);
    EXPECT_TRUE(store->UnconfirmedTransactions().empty());
    StartReady();
    EXPECT_TRUE(heard.purchases.empty());
}

TEST_F(LocalAppStoreTest, APurchaseInFlightAtAKillEndsDuringTheNextStartWithItsOutcome) {
    for (LocalAppStore::Outcome outcome : {LocalAppStore::Outcome::Success, LocalAppStore::Outcome::Cancel}) {
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        // The first run uses Success in both rounds; the outcome passed to the second start
        // decides how the interrupted purchase ends.
        StartReady();
        std::string error;
        ASSERT_TRUE(store->Purchase("p.gems", error));
        // Two of the four frames have passed, so the purchase is still open.
        World::StepFrames(PURCHASE_FRAMES - 2);  // killed before it ended
        StartReady(outcome);
        const std::size_t expected = outcome == LocalAppStore::Outcome::Success ? 1u : 0u;
        EXPECT_EQ(heard.purchases.size(), expected);
        // Six more frames go well past the two that were left, so a surviving timer would add a
        // second report.
        World::StepFrames(PURCHASE_FRAMES + 2);
        EXPECT_EQ(heard.purchases.size(), expected) << "the old run's timer is gone";
    }
}

TEST_F(LocalAppStoreTest, RestoreReportsTheUnconfirmedPurchasesAgainNextFrame) {
    StartReady();
    std::string error;
    ASSERT_TRUE(store->Purchase("p.gems", error));
    World::StepFrames(PURCHASE_FRAMES + 1);
    ASSERT_TRUE(store->RestoreTransactions());
    // The count is still one straight after the call, so a game need not expect its listener to
    // run while it is asking for a restore.
    EXPECT_EQ(heard.purchases.size(), 1u) << "never inside the call";
    World::Step();
    ASSERT_EQ(heard.purchases.size(), 2u);
    // The same transaction comes again under its old id, which lets a game recognise one it has
    // already handled.
    EXPECT_EQ(heard.purchases[1].transactionId, heard.purchases[0].transactionId);
}

TEST_F(LocalAppStoreTest, ADamagedPurchasesFileIsKeptAsideNotOverwritten) {
    // Written before the store starts, so the store meets the damaged file on its first read.
    std::ofstream(saves / LocalAppStore::STATE_FILE) << "{ not json";
    LogCapture log;
    StartReady();
    // The damaged file stays available under its name plus ".corrupt".
    EXPECT_TRUE(std::filesystem::exists(saves / (std::string(LocalAppStore::STATE_FILE) + ".corrupt")));
    EXPECT_FALSE(log.errors().empty());
    std::string error;
    EXPECT_TRUE(store->Purchase("p.gems", error)) << "the store goes on with an empty list";
}

TEST_F(LocalAppStoreTest, ParsesTheCommandLineWords) {
    LocalAppStore::Outcome outcome = LocalAppStore::Outcome::Success;
    EXPECT_TRUE(LocalAppStore::ParseOutcome("never-ready", outcome));
    EXPECT_EQ(outcome, LocalAppStore::Outcome::NeverReady);
    EXPECT_TRUE(LocalAppStore::ParseOutcome("cancel", outcome));
    EXPECT_EQ(outcome, LocalAppStore::Outcome::Cancel);
    // An unknown word returns false and leaves the argument alone, so Cancel from the call before
    // is still there.
    EXPECT_FALSE(LocalAppStore::ParseOutcome("yes", outcome));
    EXPECT_EQ(outcome, LocalAppStore::Outcome::Cancel);
}

}  // namespace
