// The shipped bonus and defense levels played headless to their end by the
// scripted sensible player: a bonus level pays about its castle's coin
// budget, a defense level is held.
#include "tests/balance/BalanceRun.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/config/CastlesConfig.h"
#include "meta/castle/CastlesManager.h"

#include "tests/support/ShippedGameTest.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <string>

using namespace Vantu;
using namespace Vantu::Balance;

namespace {

class ShippedSpecialLevelsTest : public ShippedGameTest {
protected:
    BattleOutcome Play(int level, int seed) {
        BalanceSettings settings;
        settings.level = level;
        BalanceRun run(settings, std::string(VANTU_SOURCE_DIR) + "/data", (saveDir() / "special").string());
        return run.PlayBattle(seed);
    }

    /// The level's coins once the last ones have flown.
    static int LevelCoins() {
        for (int i = 0; i < 10; ++i) World::Step();
        IWalletService* wallet = Services::Wallet();
        return wallet != nullptr ? wallet->InLevelReward(RewardType::Coins) : -1;
    }
};

}  // namespace

TEST_F(ShippedSpecialLevelsTest, EachBonusSceneEndsInVictoryAtItsTimerAndPaysAboutItsBudget) {
    // The bonus scene is drawn at random: these seeds draw each one.
    for (const int seed : {7, 8, 9}) {
        SCOPED_TRACE(seed);
        const BattleOutcome outcome = Play(6, seed);
        ASSERT_TRUE(outcome.ended) << outcome.scene;
        EXPECT_TRUE(outcome.victory) << outcome.scene;
        EXPECT_GT(outcome.strokes, 0);
        const int budget = Managers::CastlesManager::GetCurrentCastleData().BonusLevelCoinsReward;
        const int coins = LevelCoins();
        EXPECT_GE(coins, budget * 7 / 10) << outcome.scene << ": " << coins << " of " << budget;
        EXPECT_LE(coins, budget * 13 / 10) << outcome.scene << ": " << coins << " of " << budget;
    }
}

TEST_F(ShippedSpecialLevelsTest, EachDefenseSceneIsHeldToItsEnd) {
    // The defense slot of the second and third castles.
    for (const int level : {19, 29}) {
        SCOPED_TRACE(level);
        const BattleOutcome outcome = Play(level, 7);
        ASSERT_TRUE(outcome.ended) << outcome.scene;
        EXPECT_EQ(outcome.scene.rfind("Defense_", 0), 0u) << outcome.scene;
        EXPECT_TRUE(outcome.victory) << outcome.scene;
        EXPECT_GT(outcome.enemyUnits, 0) << "the enemy attacks";
    }
}
