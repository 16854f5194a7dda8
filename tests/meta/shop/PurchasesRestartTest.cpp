// A charged purchase across an end of the app: reported again at the next
// start, granted exactly once, confirmed only once its grant is stored.
#include "tests/meta/shop/PurchasesWorld.h"

#include "tests/support/TempDataRoot.h"

#include <engine/math/Random.h>
#include <engine/resources/Resources.h>
#include <engine/store/LocalAppStore.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Vantu::Testing {
namespace {

class PurchasesRestartTest : public PurchasesWorld {};

/// A store whose first confirmation is lost, as when the app dies between
/// writing the grant and the store hearing of it.
class LosingStore : public ScriptedAppStore {
public:
    void Confirm(const std::string& transactionId) override {
        if (loseNext) {
            loseNext = false;
            return;
        }
        ScriptedAppStore::Confirm(transactionId);
    }
    bool loseNext = true;
};

TEST_F(PurchasesRestartTest, APurchaseChargedBeforeAKillIsGrantedOnceAtTheNextStartThenConfirmed) {
    store.BecomeReady();
    Buy("gems_80");
    // Charged by the store while the app was being killed: the game never heard.
    store.inFlight.clear();
    store.unconfirmed.push_back({"t-killed", GEMS_80});
    Restart(false);
    EXPECT_EQ(Gems(), 0);

    store.ready = false;
    store.BecomeReady();
    EXPECT_EQ(Gems(), 80) << "granted though nobody waits for it";
    EXPECT_TRUE(store.unconfirmed.empty());
    EXPECT_EQ(bought, std::vector<std::string>{GEMS_80});

    Restart(false);
    store.ready = false;
    store.BecomeReady();
    EXPECT_EQ(Gems(), 80);
    EXPECT_TRUE(bought.empty());
}

TEST_F(PurchasesRestartTest, AGrantWhoseConfirmationWasLostIsNotGrantedAgain) {
    LosingStore losing;
    losing.products = store.products;
    Restart(false, &losing);
    losing.BecomeReady();
    Buy("gems_80");
    losing.Charge(GEMS_80);
    EXPECT_EQ(answers, std::vector<bool>{true});
    ASSERT_EQ(losing.unconfirmed.size(), 1u);

    // Killed: no queued save written.
    Restart(false, &losing);
    losing.ready = false;
    losing.BecomeReady();
    EXPECT_EQ(Gems(), 80);
    EXPECT_TRUE(losing.unconfirmed.empty());
    EXPECT_TRUE(bought.empty()) << "nothing new was bought";
    AppStore::SetInstance(nullptr);
}

TEST_F(PurchasesRestartTest, RestoreGrantsOnlyWhatWasNeverGranted) {
    LosingStore losing;
    losing.products = store.products;
    Restart(false, &losing);
    PurchasesManager::RestorePurchases();
    EXPECT_EQ(losing.calls, std::vector<std::string>{"Initialize"}) << "no restore before the store is ready";
    losing.BecomeReady();
    Buy("gems_80");
    losing.Charge(GEMS_80);
    losing.unconfirmed.push_back({"t-elsewhere", GEMS_80});  // bought on another device
    PurchasesManager::RestorePurchases();
    EXPECT_EQ(Gems(), 160);
    EXPECT_TRUE(losing.unconfirmed.empty());
    EXPECT_EQ(PurchasesManager::RestorePurchasesRequests(), 2);
    AppStore::SetInstance(nullptr);
}

/// The local store over the shipped-like catalogue, killed at seeded frames.
class PurchasesKillTest : public PurchasesWorld {
protected:
    void SetUp() override {
        PurchasesWorld::SetUp();
        data = std::make_unique<TestSupport::TempDataRoot>("vantu-purchases-kill");
        root = Resources::dataRoot();
        const std::filesystem::path folder = std::filesystem::path(root) / "store";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Catalogue.json")
            << R"({"products": [{"id": "fenwa.gems_80", "price": "$0.99"}, {"id": "fenwa.starter", "price": "$2.99"}]})";
    }
    void TearDown() override {
        local.reset();
        PurchasesWorld::TearDown();
        data.reset();
    }

    /// A new run: whatever was queued and not written is lost.
    void Run() {
        local.reset();
        ResetWorld();
        Resources::SetDataRoot(root);
        local = std::make_unique<LocalAppStore>();
        local->SetPurchaseFrames(PURCHASE_FRAMES);
        StartAppWith(*local);
    }

    static constexpr int PURCHASE_FRAMES = 12;
    std::unique_ptr<TestSupport::TempDataRoot> data;
    std::string root;
    std::unique_ptr<LocalAppStore> local;
};

TEST_F(PurchasesKillTest, APurchaseKilledAtAnyFrameIsGrantedExactlyOnceAfterTheRestart) {
    Random::InitState(2027);
    for (int kill = 0; kill < 100; ++kill) {
        const int killAt = Random::Range(0, PURCHASE_FRAMES * 2 + 4);
        SCOPED_TRACE("kill " + std::to_string(kill) + " at frame " + std::to_string(killAt));
        for (const auto& file : std::filesystem::directory_iterator(saveDir())) std::filesystem::remove_all(file);
        Run();
        World::StepFrames(2);
        ASSERT_TRUE(PurchasesManager::IsStoreReady());
        answers.clear();
        Buy("gems_80");
        World::StepFrames(killAt);

        Run();
        World::StepFrames(PURCHASE_FRAMES + 3);
        ASSERT_EQ(Gems(), 80);
        EXPECT_TRUE(local->UnconfirmedTransactions().empty());

        // And a later start, after a normal quit, finds nothing more to grant.
        Storages::WriteSaveQueue();
        Run();
        World::StepFrames(3);
        ASSERT_EQ(Gems(), 80);
    }
}

}  // namespace
}  // namespace Vantu::Testing
