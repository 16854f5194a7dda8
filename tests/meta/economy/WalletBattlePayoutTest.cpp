// A decided battle's coins and bricks reach the stored wallet exactly once,
// also when the app quits between the result and the clear of the scene.

#include "tests/meta/economy/WalletWorld.h"

#include "core/storage/BattlePayoutStorage.h"
#include "core/storage/GameStorage.h"

#include <gtest/gtest.h>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

class WalletBattlePayoutTest : public WalletWorld {
protected:
    void SetUp() override {
        WalletWorld::SetUp();
        GameStorage::Data().Coins = 1000;
        GameStorage::Data().Bricks = 100;
        Storages::Save<GameStorage>();
        Raise(ServicesEvents::OnInit);
    }

    /// A won story battle on level 3 with `coins` gathered during the fight.
    void WinWith(int coins) {
        wallet->AddLevelReward(RewardType::Coins, coins);
        game.victory = true;
        game.battleOver = true;
        Raise(ServicesEvents::OnVictory);
    }

    void Quit() {
        game = WalletGameFake{};
        RestartApp();
        Raise(ServicesEvents::OnInit);
    }
};

TEST_F(WalletBattlePayoutTest, AQuitBeforeTheClearPaysTheBattleAtTheNextStartOnce) {
    WinWith(40);
    Quit();
    EXPECT_EQ(GameStorage::Data().Coins, 1040);
    EXPECT_EQ(GameStorage::Data().Bricks, 100 + LEVEL_BRICKS);
    EXPECT_FALSE(BattlePayoutStorage::Data().Unpaid);

    Raise(ServicesEvents::OnInit);
    Quit();
    EXPECT_EQ(GameStorage::Data().Coins, 1040) << "paid once";
    EXPECT_EQ(GameStorage::Data().Bricks, 100 + LEVEL_BRICKS);
}

TEST_F(WalletBattlePayoutTest, ADefeatLeftUnpaidIsPaidToo) {
    Raise(ServicesEvents::OnDefeat);
    Quit();
    EXPECT_EQ(GameStorage::Data().Coins, 1012);
    EXPECT_EQ(GameStorage::Data().Bricks, 100);
}

TEST_F(WalletBattlePayoutTest, ClearedBattlesAreNotPaidAgainAfterAQuit) {
    WinWith(40);
    Raise(ServicesEvents::OnClearScene);
    EXPECT_EQ(GameStorage::Data().Coins, 1040);
    // The finish screen's doubling is paid at once, not through the record.
    wallet->MultiplyLevelReward(2.0f);
    EXPECT_EQ(GameStorage::Data().Coins, 1080);
    Quit();
    EXPECT_EQ(GameStorage::Data().Coins, 1080);
    EXPECT_EQ(GameStorage::Data().Bricks, 100 + LEVEL_BRICKS);
}

TEST_F(WalletBattlePayoutTest, RewardsAddedAfterTheResultAreOwedAsWell) {
    WinWith(40);
    // The last tower's coins and the looting arrive after the result.
    ::Vantu::Raise(GameEvents::OnTowerCapturedByPlayer, static_cast<Entities::Tower*>(nullptr));
    wallet->AddAnimatedInLevelReward(RewardType::Bricks, 30, nullptr, {}, 0.0f);
    Quit();
    EXPECT_EQ(GameStorage::Data().Coins, 1040 + WIN_COINS);
    EXPECT_EQ(GameStorage::Data().Bricks, 100 + LEVEL_BRICKS + 30);
}

TEST_F(WalletBattlePayoutTest, ABattleNotYetDecidedOwesNothing) {
    wallet->AddLevelReward(RewardType::Coins, 40);
    EXPECT_FALSE(BattlePayoutStorage::Data().Unpaid);
    Quit();
    EXPECT_EQ(GameStorage::Data().Coins, 1000) << "an abandoned fight earns nothing";
}

TEST_F(WalletBattlePayoutTest, AnInitialisationWithoutTheClearPaysOnceInTheSameRun) {
    WinWith(40);
    Raise(ServicesEvents::OnInit);  // the scene was left without its payout
    EXPECT_EQ(GameStorage::Data().Coins, 1040);
    Raise(ServicesEvents::OnClearScene);  // a late clear finds the entries reset
    Raise(ServicesEvents::OnInit);
    EXPECT_EQ(GameStorage::Data().Coins, 1040);
}

}  // namespace
