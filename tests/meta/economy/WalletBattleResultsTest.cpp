// What a battle's result, its tower captures and the clear of its scene do
// to the wallet.

#include "tests/meta/economy/WalletWorld.h"

#include "core/storage/GameStorage.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

// Drives the wallet through service events. A battle's rewards gather in the in-level entries, and
// OnClearScene adds the coins and bricks to GameStorage, so the tests look at both places.
// `events` records the notifications in order, which lets a test check that a payout was announced
// once and with the right amount.
class WalletBattleResultsTest : public WalletWorld {
protected:
    void SetUp() override {
        WalletWorld::SetUp();
        Raise(ServicesEvents::OnInit);
        // Initialisation itself logs "coins changed"; clearing the log leaves just what the test
        // causes.
        events.clear();
    }
};

TEST_F(WalletBattleResultsTest, InitialisationGivesEveryBattleRewardKindAnEntryOfZero) {
    wallet->InLevelRewards()[RewardType::Coins] = 40;
    // Gems are not among the kinds expected below, so initialisation has to remove this entry, not
    // merely set it to zero.
    wallet->InLevelRewards()[RewardType::Gems] = 3;
    Raise(ServicesEvents::OnInit);
    std::vector<RewardType> kinds;
    for (const auto& [kind, count] : wallet->InLevelRewards()) {
        EXPECT_EQ(count, 0) << ToString(kind);
        kinds.push_back(kind);
    }
    // Comparing vectors fixes the iteration order as well as the set of kinds.
    EXPECT_EQ(kinds, (std::vector<RewardType>{RewardType::Coins, RewardType::CardsPack, RewardType::Bricks,
                                              RewardType::Skipit, RewardType::Shield, RewardType::Cards,
                                              RewardType::Chest, RewardType::RaidPoint, RewardType::SomeBooster,
                                              RewardType::BoosterMeteor, RewardType::BoosterArrows,
                                              RewardType::BoosterRage}));
}

TEST_F(WalletBattleResultsTest, AVictoryPaysByLevelKind) {
    struct Case {
        const char* name;
        int level;
        LevelType kind;
        int coins;
        int bricks;
        int cardPacks;
    };
    // Bricks start at level 3 in story and bonus levels, so level 2 gives none. A bonus level adds
    // 101 card packs whatever its number, and a defence level pays coins but no bricks, even at
    // level 5.
    for (const Case& c : {Case{"story level 3", 3, LevelType::Default, 0, LEVEL_BRICKS, 0},
                          Case{"story level 2", 2, LevelType::Default, 0, 0, 0},
                          Case{"bonus level 3", 3, LevelType::Bonus, 0, LEVEL_BRICKS, 101},
                          Case{"bonus level 1", 1, LevelType::Bonus, 0, 0, 101},
                          Case{"defence level 2", 2, LevelType::Defense, DEFENCE_COINS, 0, 0},
                          Case{"defence level 5", 5, LevelType::Defense, DEFENCE_COINS, 0, 0}}) {
        SCOPED_TRACE(c.name);
        game.level = c.level;
        Managers::LevelsManager::SetLoadedSceneType(c.kind);
        // Raised after the level and scene kind are set. It also zeroes the entries, so one row's
        // rewards do not add to the next.
        Raise(ServicesEvents::OnInit);
        game.victory = true;
        Raise(ServicesEvents::OnVictory);
        EXPECT_EQ(InLevel(RewardType::Coins), c.coins);
        EXPECT_EQ(InLevel(RewardType::Bricks), c.bricks);
        EXPECT_EQ(InLevel(RewardType::CardsPack), c.cardPacks);
        // The next initialisation pays an unpaid battle; clear it here.
        Raise(ServicesEvents::OnClearScene);
    }
}

TEST_F(WalletBattleResultsTest, ADefeatPaysHalfTheWinCoinsFromLevel3UnlessSurrendered) {
    struct Case {
        const char* name;
        int level;
        bool surrender;
        int coins;
    };
    // 25 × 0.5 = 12.5 goes to the even 12.
    for (const Case& c : {Case{"level 3", 3, false, 12}, Case{"surrender", 3, true, 0},
                          Case{"level 2", 2, false, 0}, Case{"level 1", 1, false, 0}}) {
        SCOPED_TRACE(c.name);
        game.level = c.level;
        game.surrender = c.surrender;
        Raise(ServicesEvents::OnInit);
        Raise(ServicesEvents::OnDefeat);
        EXPECT_EQ(InLevel(RewardType::Coins), c.coins);
        Raise(ServicesEvents::OnClearScene);
    }
}

TEST_F(WalletBattleResultsTest, ATowerCapturedPaysTheWinCoinsOnlyOnceTheBattleIsOver) {
    ::Vantu::Raise(GameEvents::OnTowerCapturedByPlayer, static_cast<Entities::Tower*>(nullptr));
    // The same event is raised twice in this test, and just the battleOver flag differs: the first
    // capture adds nothing and the second adds WIN_COINS.
    EXPECT_EQ(InLevel(RewardType::Coins), 0) << "the fight goes on";

    game.battleOver = true;
    ::Vantu::Raise(GameEvents::OnTowerCapturedByPlayer, static_cast<Entities::Tower*>(nullptr));
    EXPECT_EQ(InLevel(RewardType::Coins), WIN_COINS);
    EXPECT_EQ(GameStorage::Data().Coins, 0) << "paid at the clear of the scene";
}

TEST_F(WalletBattleResultsTest, ClearingTheScenePaysCoinsAndBricksAndKeepsTheEntries) {
    // Balances above zero show that the payout adds and does not overwrite: 10 + 40 = 50 coins and
    // 1 + 7 = 8 bricks.
    GameStorage::Data().Coins = 10;
    GameStorage::Data().Bricks = 1;
    wallet->AddLevelReward(RewardType::Coins, 40);
    wallet->AddLevelReward(RewardType::Bricks, 7);
    Raise(ServicesEvents::OnClearScene);
    EXPECT_EQ(GameStorage::Data().Coins, 50);
    EXPECT_EQ(GameStorage::Data().Bricks, 8);
    EXPECT_EQ(events, (std::vector<std::string>{"coins claimed 40", "bricks claimed 7"})) << "paid silently";
    // The clear pays the entries but does not reset them; that is left to the next OnInit.
    // MultiplyLevelReward depends on this, as it works from the entry after the clear.
    EXPECT_EQ(InLevel(RewardType::Coins), 40) << "the finish screen still shows them";
}

TEST_F(WalletBattleResultsTest, OnTheTutorialLevelsBricksAreNeitherCollectedNorPaid) {
    locations.tutorial = true;
    GameStorage::Data().Bricks = 5;
    wallet->AddLevelReward(RewardType::Bricks, 30);
    EXPECT_EQ(InLevel(RewardType::Bricks), 0);
    // AddLevelReward has already dropped the bricks, so the entry is written directly to reach the
    // payout's own tutorial check. Either check alone would leave one way in.
    wallet->InLevelRewards()[RewardType::Bricks] = 30;  // written past the service
    Raise(ServicesEvents::OnClearScene);
    EXPECT_EQ(GameStorage::Data().Bricks, 5);
    // The coins claim is announced even for an amount of 0, while the bricks claim is left out
    // altogether.
    EXPECT_EQ(events, std::vector<std::string>{"coins claimed 0"});
}

TEST_F(WalletBattleResultsTest, BattleRewardsSaturateAndCardPacksAreRefused) {
    // INT_MAX - 1 plus 5 does not fit an int, and signed overflow is undefined in C++, so the sum
    // has to stop at INT_MAX.
    wallet->SetLevelReward(RewardType::Coins, INT_MAX - 1);
    wallet->AddLevelReward(RewardType::Coins, 5);
    EXPECT_EQ(InLevel(RewardType::Coins), INT_MAX);
    wallet->SetLevelReward(RewardType::Bricks, INT_MIN + 1);
    // Tests the lower end through the animated call, so both ways of adding must saturate: INT_MIN
    // + 1 - 5 stops at INT_MIN.
    wallet->AddAnimatedInLevelReward(RewardType::Bricks, -5, nullptr, {}, 0.0f);
    EXPECT_EQ(InLevel(RewardType::Bricks), INT_MIN);

    EXPECT_THROW(wallet->AddLevelReward(RewardType::CardsPack, 1), std::logic_error);
    // The entry is still 0, so the refusal comes before anything is changed.
    EXPECT_EQ(InLevel(RewardType::CardsPack), 0);

    // The payout saturates as well.
    GameStorage::Data().Coins = 10;
    Raise(ServicesEvents::OnClearScene);
    EXPECT_EQ(GameStorage::Data().Coins, INT_MAX);
}

TEST_F(WalletBattleResultsTest, MultiplyingPaysTheExtraCoinsOncePerBattle) {
    game.victory = true;
    wallet->AddLevelReward(RewardType::Coins, 25);
    Raise(ServicesEvents::OnVictory);
    Raise(ServicesEvents::OnClearScene);
    // The plain reward must already be stored, because multiplying pays just the difference on top
    // of it.
    ASSERT_EQ(GameStorage::Data().Coins, 25);
    events.clear();

    // The entry goes from 25 to 62 and the extra 62 - 25 = 37 is paid at once, which brings the
    // stored coins to 62. The second call must do nothing; otherwise the entry would grow from 62
    // to 155.
    wallet->MultiplyLevelReward(2.5f);  // 62.5 goes to the even 62
    wallet->MultiplyLevelReward(2.5f);
    EXPECT_EQ(InLevel(RewardType::Coins), 62);
    EXPECT_EQ(GameStorage::Data().Coins, 62);
    EXPECT_EQ(events, std::vector<std::string>{"coins claimed 37"});

    // The next battle may multiply again.
    Raise(ServicesEvents::OnInit);
    wallet->AddLevelReward(RewardType::Coins, 10);
    // OnInit has zeroed the entry and allowed multiplying again. 10 × 3 = 30, so 20 extra coins
    // are paid and 62 + 20 = 82. The base 10 is not included, as it waits for the clear.
    wallet->MultiplyLevelReward(3.0f);
    EXPECT_EQ(GameStorage::Data().Coins, 82);
}

TEST_F(WalletBattleResultsTest, TheFlowPlaceTellsStoryVictoriesDefeatsAndOtherModes) {
    // No result has been set yet: anything short of a victory in a story level counts as a loss
    // here.
    EXPECT_EQ(wallet->GetCurrentLevelFlowType(), CurrencyFlowPlace::LevelLoseReward);
    game.victory = true;
    EXPECT_EQ(wallet->GetCurrentLevelFlowType(), CurrencyFlowPlace::LevelReward);
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Defense);
    EXPECT_EQ(wallet->GetCurrentLevelFlowType(), CurrencyFlowPlace::PvPReward);
    // Back to a story scene, so that the next PvPReward can come from the PvP mode alone. The
    // victory flag is still set and must not win over it.
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Default);
    Managers::PvPManager::SetPvPMode(true);
    EXPECT_EQ(wallet->GetCurrentLevelFlowType(), CurrencyFlowPlace::PvPReward);
    // The mode is switched through a static call and is not part of the fixture object, so the
    // test turns it off itself.
    Managers::PvPManager::SetPvPMode(false);
}

TEST_F(WalletBattleResultsTest, Level1StartsWithTheStartWalletOnlyWhenItIsEmpty) {
    struct Case {
        const char* name;
        int level;
        int coins;
        int gems;
        int coinsAfter;
        int gemsAfter;
    };
    // Each currency is judged by itself: one coin keeps the coins at 1, yet the empty gems are
    // still raised to START_GEMS. On level 2 an empty wallet stays empty.
    for (const Case& c : {Case{"empty level 1", 1, 0, 0, START_GOLD, START_GEMS},
                          Case{"one coin", 1, 1, 0, 1, START_GEMS}, Case{"empty level 2", 2, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        game.level = c.level;
        GameStorage::Data().Coins = c.coins;
        GameStorage::Data().Gems = c.gems;
        events.clear();
        Raise(ServicesEvents::OnInit);
        EXPECT_EQ(GameStorage::Data().Coins, c.coinsAfter);
        EXPECT_EQ(GameStorage::Data().Gems, c.gemsAfter);
        // The refresh is logged once per initialisation, even on level 2 where nothing is granted,
        // so it is no sign that coins were given.
        EXPECT_EQ(events, std::vector<std::string>{"coins changed"}) << "granted silently, the counters refreshed";
    }
}

}  // namespace
