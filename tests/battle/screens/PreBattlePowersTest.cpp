// The powers the pre-battle popup compares: the opponent's share, what the
// player lacks, the bot's range and how hard each looks.

#include "battle/screens/PreBattlePowers.h"

#include <gtest/gtest.h>

namespace {

using Vantu::UI::PreBattlePowers;
using Look = PreBattlePowers::Look;

TEST(PreBattlePowers, ComparesTheDeckPowersAsTheLevelAsks) {
    struct Case {
        int user, bot, difference;
        bool botStronger;
        int opponent, needed, rangeMin, rangeMax;
        Look opponentLook, rangeLook;
    };
    const Case cases[] = {
        // 1234 / 2000 is 61.7 % of the bot, short of 120 %; 1234 x 1.3 is not above 2000.
        {1234, 2000, 120, true, 2400, 1170, 1900, 2100, Look::Hard, Look::Hard},
        // A stronger player looks easy whatever the level asks.
        {2100, 2000, 120, false, 2400, 300, 1900, 2100, Look::Easy, Look::Easy},
        {2100, 2000, 0, false, 0, -2100, 1900, 2100, Look::Easy, Look::Easy},
        // Equal powers on a level that asks nothing: neutral; the range is reachable.
        {2000, 2000, 0, false, 0, -2000, 1900, 2100, Look::Neutral, Look::Medium},
        // The range is cut to hundreds: 199 reads 0 - 200, 99 reads -100 - 100.
        {150, 199, 50, false, 100, -50, 0, 200, Look::Neutral, Look::Easy},
        {150, 99, 50, false, 50, -100, -100, 100, Look::Easy, Look::Easy},
        // Halves of the opponent's share go to the even neighbour: 12.5 -> 12, 13.5 -> 14.
        {0, 25, 50, true, 12, 12, -100, 100, Look::Hard, Look::Hard},
        {0, 27, 50, true, 14, 14, -100, 100, Look::Hard, Look::Hard},
        // The player's power is cut towards zero to fives, as the panels show it.
        {1239, 1000, 100, false, 1000, -235, 900, 1100, Look::Easy, Look::Easy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "U=" << c.user << " B=" << c.bot << " D=" << c.difference);
        const PreBattlePowers powers = PreBattlePowers::Calculate(c.user, c.bot, c.difference, c.botStronger);
        EXPECT_EQ(powers.OpponentPower, c.opponent);
        EXPECT_EQ(powers.NeededPower, c.needed);
        EXPECT_EQ(powers.RangeMin, c.rangeMin);
        EXPECT_EQ(powers.RangeMax, c.rangeMax);
        EXPECT_EQ(powers.OpponentLook, c.opponentLook);
        EXPECT_EQ(powers.RangeLook, c.rangeLook);
    }
    EXPECT_EQ(PreBattlePowers::Calculate(0, 99, 0, false).RangeText(), "-100 - 100");
}

}  // namespace
