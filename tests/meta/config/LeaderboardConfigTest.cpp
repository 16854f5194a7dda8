/*
 * Checks that the leaderboard's level matters only within its opening castle.
 */
#include "meta/config/LeaderboardConfig.h"

#include <gtest/gtest.h>

#include <string>

TEST(LeaderboardConfig, OpensAfterItsCastleOrAtItsLevelWithinThatCastle) {
    LeaderboardConfig config;
    ASSERT_EQ(config.LeaderboardAvailableCastle, 1);
    ASSERT_EQ(config.LeaderboardAvailableLocationIndex, 2);
    struct Case {
        int castle, levelIndex;
        bool open;
    };
    // With the defaults of castle 1 and level index 2, castle 0 stays closed even at level 9,
    // while castle 2 is open from level 0 because the earlier castle is already behind.
    for (const Case& c : {Case{0, 0, false}, Case{0, 9, false}, Case{1, 1, false}, Case{1, 2, true},
                          Case{1, 3, true}, Case{2, 0, true}}) {
        SCOPED_TRACE("castle " + std::to_string(c.castle) + " level " + std::to_string(c.levelIndex));
        EXPECT_EQ(config.IsLeaderboardAvailable(c.castle, c.levelIndex), c.open);
    }
}
