// The wallet service drives the currency bars' counters: announced changes
// move them, silent ones do not, and flights end in the caller's callback
// and then the count-changed event.

#include "tests/ui/widgets/counters/CountersFixture.h"

#include "core/events/GameEvents.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"
#include "ui/widgets/counters/WalletMasters.h"
#include "ui/widgets/wallets/WalletCurrencyParts.h"

#include "tests/support/BattleSceneFake.h"
#include "tests/ui/framework/buttons/VAdsButtonFixture.h"
#include "tests/support/UIControllerFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

/// A UI whose panels all sit under the test's canvas.
class CanvasUI : public TestSupport::UIControllerFake {
public:
    // Holds the canvas transform without owning it, so the canvas has to outlive this object.
    explicit CanvasUI(::RectTransform* root) : _root(root) {}
    ::RectTransform* Container() override { return _root; }

private:
    ::RectTransform* _root;
};

// Joins a real wallet service to a coin counter and logs what the counter and the wallet raise.
// Both event kinds go into one list, so a test can check their order as well as their content.
class WalletServiceCountersTest : public CountersFixture {
protected:
    // Registers the storage types, the three services and the coin counter before it subscribes,
    // so the log starts empty whatever the setup did.
    void SetUp() override {
        CountersFixture::SetUp();
        RegisterStorageTypes();
        service = GameObject::Create("WalletService")->AddComponent<WalletService>();
        Services::Provide<IWalletService>(service);
        Services::Provide<ISceneService>(&scene);
        ui = std::make_unique<CanvasUI>(Rect(canvas));
        Services::Provide<IUIController>(ui.get());
        GameObject* bar = UITestScene::MakeElement(canvas->transform(), "CoinsBar", {0, 0, 400, 120});
        auto* part = bar->AddComponent<UI::WalletCoinsUI>();
        coins = MakeCounter<UI::WalletMasterCoins>("Coins", bar->transform());
        // Ties the counter to the coins bar; without this link the bar would have no counter to
        // move.
        part->Master = coins;
        GameEvents::OnWalletCoinsAdded->Subscribe(Handler<int>::Closure(
            1, [this](int count) { events.push_back("added " + std::to_string(count)); }, "added"));
        // Reads the counter's label at the moment the event runs. An entry such as "changed 150"
        // therefore also shows that the label was updated before the event was raised.
        GameEvents::OnWalletCoinsCountChanged->Subscribe(
            Handler<>::Closure(2, [this] { events.push_back("changed " + Label(coins)); }, "changed"));
    }

    // Starts outside a battle, so coins are read from the savings until a test sets gameScene.
    TestSupport::BattleSceneFake scene{false};
    std::unique_ptr<CanvasUI> ui;
    WalletService* service = nullptr;
    UI::WalletMasterCoins* coins = nullptr;
    std::vector<std::string> events;
};

TEST_F(WalletServiceCountersTest, AnAnnouncedChangeMovesTheCounterAndASilentOneDoesNot) {
    GameStorage::Data().Coins = 100;
    // Writing to the storage directly tells nobody, so the counter has to be asked to read the
    // wallet again.
    service->UpdateUIWalletCount(WalletType::Coins);
    EXPECT_EQ(events, std::vector<std::string>{"changed 100"});

    events.clear();
    // 100 + 50 = 150. The counter changes first and the wallet announces the amount afterwards,
    // which the order of the two entries pins.
    service->AddWallet(WalletType::Coins, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, 50, false);
    EXPECT_EQ(coins->Count(), 150);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 150", "added 50"}));

    events.clear();
    // The last argument makes the change silent: storage goes from 150 to 175 while the counter
    // keeps the outdated 150.
    service->AddWallet(WalletType::Coins, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, 25, true);
    EXPECT_EQ(GameStorage::Data().Coins, 175);
    EXPECT_EQ(coins->Count(), 150);
    EXPECT_TRUE(events.empty());

    // 175 - 75 = 100. The counter jumps from 150 straight to 100, so it shows the wallet's real
    // total and not its own last number minus the price, which would be 75. No "added" entry
    // appears for a purchase.
    EXPECT_TRUE(service->TryBuy(WalletType::Coins, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, 75));
    EXPECT_EQ(coins->Count(), 100) << "a purchase shows the wallet again";
    EXPECT_EQ(events, std::vector<std::string>{"changed 100"});
}

TEST_F(WalletServiceCountersTest, ABattlesCoinsFlyInAndTheCallbackRunsBeforeTheCountChange) {
    // Has to come before the refresh, which then shows the battle's own coins. The clear drops the
    // event that the refresh raises.
    scene.gameScene = true;
    service->UpdateUIWalletCount(WalletType::Coins);
    events.clear();
    service->AddAnimatedInLevelReward(RewardType::Coins, 30, [this] { events.push_back("landed"); },
                                      Vector3{0, -300, 0}, 0.0f);
    // In a battle this reads the level's own rewards, which hold the 30 coins as soon as the
    // flight starts. The savings stay at 0.
    EXPECT_EQ(service->GetWallet(WalletType::Coins, false), 30) << "counted at once";
    EXPECT_EQ(GameStorage::Data().Coins, 0);
    EXPECT_TRUE(events.empty()) << "still in the air";

    // Waiting ends once the list has an entry, so the callback and the count change are both
    // expected by the same check.
    ASSERT_TRUE(StepUntil([this] { return !events.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"landed", "changed 30"}));
}

TEST_F(WalletServiceCountersTest, AnimatedPaymentsChangeTheWalletFirstAndTheCounterAsTheyFly) {
    GameStorage::Data().Coins = 100;
    service->UpdateUIWalletCount(WalletType::Coins);
    events.clear();
    float progress = 0.0f;
    bool done = false;
    service->RemoveAnimatedWallet(WalletType::Coins, CurrencyFlowReason::UnitUpgraded, CurrencyFlowPlace::Inventory,
                                  40, [&] { done = true; }, Vector3{200, 0, 0}, 0.0f,
                                  [&](float p) { progress = p; }, 4);
    // The wallet pays when the call is made, 100 - 40 = 60, while the counter still shows 100
    // until the flight runs.
    EXPECT_EQ(GameStorage::Data().Coins, 60);
    EXPECT_EQ(coins->Count(), 100);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_FLOAT_EQ(progress, 1.0f);
    EXPECT_EQ(coins->Count(), 60);

    // The flag is reused, so without the reset the second wait would end at once.
    done = false;
    service->AddAnimatedWallet(WalletType::Coins, CurrencyFlowReason::IAP, CurrencyFlowPlace::IAPShop, 15,
                               [&] { done = true; }, nullptr, 0.0f, 0);
    // 60 + 15 = 75 is in storage before the flight has moved the counter.
    EXPECT_EQ(GameStorage::Data().Coins, 75);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(coins->Count(), 75);
}

// The fixture builds a counter for coins and none for skipits. The callback must then run inside
// the call itself, so there is no stepping here; a caller waiting for it would otherwise hang.
TEST_F(WalletServiceCountersTest, ACurrencyWithoutACounterStillEndsItsFlightAtOnce) {
    bool done = false;
    service->AddAnimatedWallet(WalletType::Skipit, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, 2,
                               [&] { done = true; }, nullptr, 0.0f, 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(GameStorage::Data().Skipits, 2);
}

TEST_F(WalletServiceCountersTest, ARewardedAdPaysOnlyWhenWatchedAndAlwaysAnswersTheCaller) {
    FakeAds ads;
    Services::Provide<IAdsService>(&ads);
    GameStorage::Data().Coins = 10;
    std::vector<bool> answers;
    // Collects the answers in order, so one list shows both how often the caller was answered and
    // with what.
    auto answer = [&](bool watched) { answers.push_back(watched); };

    service->AddWalletByReward(WalletType::Coins, CurrencyFlowPlace::Inventory, 90, answer, nullptr, nullptr);
    // The reward is paid when the ad closes as watched: 10 + 90 = 100.
    ads.Close(true);
    EXPECT_EQ(GameStorage::Data().Coins, 100);
    EXPECT_EQ(coins->Count(), 100) << "the counter shows the wallet";

    service->AddWalletByReward(WalletType::Coins, CurrencyFlowPlace::Inventory, 90, answer, nullptr, nullptr);
    ads.Close(false);
    // With no ad available there is nothing to close, so the third answer has to come from the
    // request itself.
    ads.available = false;
    service->AddWalletByReward(WalletType::Coins, CurrencyFlowPlace::Inventory, 90, answer, nullptr, nullptr);
    EXPECT_EQ(GameStorage::Data().Coins, 100);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false})) << "an ad that cannot show still answers";
}

}  // namespace
