/*
 * Checks the wallet service's bookkeeping without any counters on screen. Tests write balances
 * straight into the storage records, call the service, then compare the records, the save queue
 * and a log of raised events. Two sources of money matter throughout: the savings in storage and
 * the rewards earned in the current battle, and the scene service decides which of them a plain
 * read returns. Purchases go to the savings in either case.
 */
#include "meta/economy/WalletService.h"

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/storage/GameStorage.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"

#include "tests/support/BattleSceneFake.h"
#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace Vantu;

namespace {

// Gives each test a fresh wallet service and a log of the coin, skipit and skipit-use events. No
// battle scene is set up here; tests that need one provide it themselves.
class WalletServiceTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        RegisterStorageTypes();
        // Runs before the subscriptions below, which go through the event objects.
        EventsService::CollectEvents();
        // The buy sound asks for its config.
        Configs::Set<Remote::RemoteVersionConfigs>(&versions);
        // Created after the storage types and the config are registered, so the service finds them
        // from its first call.
        wallet = GameObject::Create("WalletService")->AddComponent<WalletService>();
        GameEvents::OnWalletCoinsAdded->Subscribe(Handler<int>::Closure(
            1, [this](int count) { events.push_back("coins " + std::to_string(count)); }, "coins"));
        GameEvents::OnWalletSkipitsAdded->Subscribe(Handler<int>::Closure(
            2, [this](int count) { events.push_back("skipits " + std::to_string(count)); }, "skipits"));
        GameEvents::OnSkipitUsed->Subscribe(
            Handler<>::Closure(3, [this] { events.push_back("skipit used"); }, "used"));
    }

    // Registered by address in the setup, so it has to live as long as the fixture and cannot be a
    // local there.
    Remote::RemoteVersionConfigs versions;
    WalletService* wallet = nullptr;
    std::vector<std::string> events;
};

TEST_F(WalletServiceTest, ReadsEachCurrencyWhereItIsSaved) {
    GameStorage::GameStorageData& game = GameStorage::Data();
    game.Coins = 1;
    game.Stars = 2;
    game.Bricks = 3;
    game.Skipits = 4;
    game.Gems = 5;
    game.PvpTickets = 6;
    // Mission energy is kept in a different record from the other currencies, which also gives it
    // a save queue entry of its own.
    MissionsStorage::Data().MissionEnergy = 7;
    struct Case {
        WalletType type;
        int expected;
    };
    // Each stored currency holds a different number, so reading the wrong field shows up as a
    // wrong value. Cards and raid points read as 0.
    for (const Case& c : {Case{WalletType::Coins, 1}, Case{WalletType::Stars, 2}, Case{WalletType::Bricks, 3},
                          Case{WalletType::Skipit, 4}, Case{WalletType::Gems, 5}, Case{WalletType::PvpTickets, 6},
                          Case{WalletType::MissionEnergy, 7}, Case{WalletType::Cards, 0},
                          Case{WalletType::RaidPoint, 0}}) {
        // Adds the currency's name to a failure, since the loop shares one expectation.
        SCOPED_TRACE(ToString(c.type));
        EXPECT_EQ(wallet->GetWallet(c.type, false), c.expected);
    }
    EXPECT_EQ(WalletService::Instance(), wallet);
}

TEST_F(WalletServiceTest, InABattleCoinsAndBricksAreTheLevelsOwnUnlessGlobal) {
    TestSupport::BattleSceneFake battle(true);
    Services::Provide<ISceneService>(&battle);
    GameStorage::Data().Coins = 500;
    GameStorage::Data().Bricks = 50;
    GameStorage::Data().Skipits = 5;
    // Puts the battle's earnings in directly, next to 500 saved coins, so the two sources cannot
    // be confused.
    wallet->InLevelRewards()[RewardType::Coins] = 12;

    EXPECT_EQ(wallet->GetWallet(WalletType::Coins, false), 12);
    EXPECT_EQ(wallet->GetWallet(WalletType::Bricks, false), 0) << "nothing earned yet";
    // Skipits come from the savings even in a battle, unlike coins and bricks.
    EXPECT_EQ(wallet->GetWallet(WalletType::Skipit, false), 5);
    // The second argument asks for the savings whatever the scene is.
    EXPECT_EQ(wallet->GetWallet(WalletType::Coins, true), 500);

    // The scene is asked on every read: the same service returns 500 instead of 12 as soon as the
    // battle is over, although the 12 earned coins were not cleared.
    battle.gameScene = false;
    EXPECT_EQ(wallet->GetWallet(WalletType::Coins, false), 500);
}

TEST_F(WalletServiceTest, AddingSaturatesQueuesTheSaveAndAnnouncesUnlessSilent) {
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    // Five below the limit plus 10 would overflow an int, so the sum is held at the maximum. The
    // event still reports the requested 10, not the 5 that fitted.
    GameStorage::Data().Coins = MAX - 5;
    wallet->AddWallet(WalletType::Coins, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, 10, false);
    EXPECT_EQ(GameStorage::Data().Coins, MAX);
    EXPECT_TRUE(Storages::IsQueued<GameStorage>());
    EXPECT_EQ(events, std::vector<std::string>{"coins 10"});

    // The same at the lower end: five above the minimum, less 10, stays at the minimum instead of
    // wrapping to a large positive balance.
    GameStorage::Data().Coins = MIN + 5;
    wallet->AddWallet(WalletType::Coins, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, -10, true);
    EXPECT_EQ(GameStorage::Data().Coins, MIN);
    EXPECT_EQ(events.size(), 1u) << "a silent change is not announced";

    // 3 - 5 = -2, so a balance is not held at zero. Code that reads bricks must cope with a
    // negative number.
    GameStorage::Data().Bricks = 3;
    wallet->AddWallet(WalletType::Bricks, CurrencyFlowReason::Other, CurrencyFlowPlace::Invasion, -5, true);
    EXPECT_EQ(GameStorage::Data().Bricks, -2) << "raids may take more bricks than are held";

    // Empties the queue that the coin and brick changes filled. Otherwise the last check would
    // find the game record still queued from before.
    Storages::WriteSaveQueue();
    wallet->AddWallet(WalletType::MissionEnergy, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, 2, false);
    EXPECT_TRUE(Storages::IsQueued<MissionsStorage>());
    EXPECT_FALSE(Storages::IsQueued<GameStorage>());
}

TEST_F(WalletServiceTest, BuyingNeedsTheWholePriceAndSpendsSilently) {
    GameStorage::Data().Skipits = 3;
    // A price of 4 against 3 held is refused as a whole: nothing is taken in part and no event is
    // raised.
    EXPECT_FALSE(wallet->TryBuy(WalletType::Skipit, CurrencyFlowReason::SkipitUsed, CurrencyFlowPlace::Gameplay, 4));
    EXPECT_EQ(GameStorage::Data().Skipits, 3);
    EXPECT_TRUE(events.empty());

    // Paying exactly what is held is allowed. The log has no "skipits -3" entry, because the
    // spending itself is silent.
    EXPECT_TRUE(wallet->TryBuy(WalletType::Skipit, CurrencyFlowReason::SkipitUsed, CurrencyFlowPlace::Gameplay, 3));
    EXPECT_EQ(GameStorage::Data().Skipits, 0);
    EXPECT_EQ(events, std::vector<std::string>{"skipit used"}) << "spent silently, then the use announced";

    // Taking -5 away would turn 10 coins into 15, so a negative price is refused before the
    // balance is touched.
    GameStorage::Data().Coins = 10;
    EXPECT_FALSE(wallet->TryBuy(WalletType::Coins, CurrencyFlowReason::Other, CurrencyFlowPlace::Other, -5))
        << "a negative price would pay the buyer";
    EXPECT_EQ(GameStorage::Data().Coins, 10);
}

TEST_F(WalletServiceTest, AFreePurchaseSucceedsAndTakesNothing) {
    GameStorage::Data().Skipits = 0;
    EXPECT_TRUE(wallet->CanBuy(WalletType::Skipit, 0));
    // A price of 0 passes with an empty wallet, and the use is announced as for a paid one, so
    // listeners cannot tell the two apart by this event.
    EXPECT_TRUE(wallet->TryBuy(WalletType::Skipit, CurrencyFlowReason::SkipitUsed, CurrencyFlowPlace::Gameplay, 0));
    EXPECT_EQ(GameStorage::Data().Skipits, 0);
    EXPECT_EQ(events, std::vector<std::string>{"skipit used"});
    EXPECT_FALSE(wallet->CanBuy(WalletType::Skipit, 1));
}

TEST_F(WalletServiceTest, BuyingInABattleSpendsTheSavings) {
    TestSupport::BattleSceneFake battle(true);
    Services::Provide<ISceneService>(&battle);
    GameStorage::Data().Coins = 100;
    wallet->InLevelRewards()[RewardType::Coins] = 5;
    EXPECT_TRUE(wallet->CanBuy(WalletType::Coins, 100)) << "the savings pay, not the battle's 5 coins";
    EXPECT_TRUE(wallet->TryBuy(WalletType::Coins, CurrencyFlowReason::Other, CurrencyFlowPlace::Gameplay, 50));
    EXPECT_EQ(GameStorage::Data().Coins, 50);
    // The price is one more than the 50 left. Savings and battle coins together would make 55 and
    // cover it, so the refusal shows that the two are not added up.
    EXPECT_FALSE(wallet->TryBuy(WalletType::Coins, CurrencyFlowReason::Other, CurrencyFlowPlace::Gameplay, 51));
    // The purchase leaves the battle's earnings as they were.
    EXPECT_EQ(wallet->InLevelRewards()[RewardType::Coins], 5);
}

}  // namespace
