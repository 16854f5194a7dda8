// The balance report's battles: a seeded battle of the scripted player is
// the same battle whenever it is played, first or after others in the same
// run, so a report repeats and any of its battles can be replayed alone;
// each starts at the same difficulty unless the run is adaptive.

#include "tests/balance/BalanceRun.h"

#include "tests/support/ShippedGameTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vantu::Balance;

namespace {

class BalanceRunTest : public ShippedGameTest {};

void ExpectSameBattle(const BattleOutcome& a, const BattleOutcome& b) {
    EXPECT_EQ(a.victory, b.victory);
    EXPECT_FLOAT_EQ(a.seconds, b.seconds);
    EXPECT_EQ(a.strokes, b.strokes);
    EXPECT_EQ(a.enemyUnits, b.enemyUnits);
}

TEST_F(BalanceRunTest, ASeededBattleRepeatsAfterAnotherInTheSameRun) {
    BalanceSettings settings;
    settings.level = 2;  // the shortest battles
    settings.frameStep = 0.1f;  // the sameness is the point, not the balance: coarse frames are quicker
    BalanceRun run(settings, std::string(VANTU_SOURCE_DIR) + "/data", (saveDir() / "balance").string());
    const BattleOutcome first = run.PlayBattle(7);
    ASSERT_TRUE(first.ended);
    EXPECT_GT(first.strokes, 0);
    EXPECT_GT(first.enemyUnits, 0);
    EXPECT_EQ(first.difficultyIndex, 1) << "a new player who has won the first level";

    const BattleOutcome again = run.PlayBattle(7);
    ExpectSameBattle(first, again);
    EXPECT_EQ(again.difficultyIndex, 1) << "every battle starts at the same difficulty";
}

}  // namespace
