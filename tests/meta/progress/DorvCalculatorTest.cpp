/*
 * Checks the arithmetic that turns a league, tier or unit level into coins, cards and upgrade
 * prices, and the seeded chest queue built from the config. The plain tests call static functions
 * with numbers only; the fixture tests need a save and configs, because the queue, negative tiers
 * and the log read them. Most curves share one rounding function, so its halves, digit counts and
 * int limits come first and explain later expectations. Curves that continue past their tables are
 * tested at the last entry, just beyond it and at saturation. Queue contents are compared sorted
 * when only the counts matter.
 */
#include "meta/progress/DorvCalculator.h"

#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/util/ArrayExtension.h"
#include "core/util/Debug.h"
#include "meta/config/ChestsConfig.h"
#include "meta/config/MetaConfig.h"

#include "tests/support/ScenarioTest.h"

#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Vantu;
using Vantu::Managers::DorvCalculator;

namespace {

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

// Halves go towards positive infinity, so 2.5 gives 3 and -2.5 gives -2. The digits count zeros to
// the left of the point: 1095 with one digit is 109.5 tens, which gives 1100, and 1250 with two is
// 12.5 hundreds, which gives 1300. Negative digit counts act as 0, results beyond the int range
// stop at its limits, and a step far larger than the value leaves 0.
TEST(DorvCalculator, RoundByGoogleSendsHalvesUpAndRoundsToTensAndHundreds) {
    struct Case {
        float value;
        int digits;
        int expected;
    };
    // The pair 2047.5 and 2914.5 shows the limit of the upward rule in float: the first still goes
    // up to 2048, the second stays at the even 2914.
    const Case cases[] = {
        {7.5f, 0, 8},         {273.75f, 0, 274},   {1095.0f, 1, 1100}, {2.5f, 0, 3},
        {2.49f, 0, 2},        {2047.5f, 0, 2048},  {2914.5f, 0, 2914},      {-2.5f, 0, -2},      {1250.0f, 2, 1300}, {2737.5f, 2, 2700},
        {74.6f, -1, 75},      {74.5f, -3, 75},     {3.0e9f, 0, INT_MAX_VALUE},
        {-3.0e9f, 0, std::numeric_limits<int>::min()}, {5.0f, 12, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DorvCalculator::RoundByGoogle(c.value, c.digits), c.expected) << c.value << " @ " << c.digits;
    }
}

// Each step multiplies the value already rounded, so the result differs from rounding once at the
// end: 2000 × 1.18³ is about 3286, and with other numbers the two ways can part. Zero or negative
// step counts return the start value unrounded.
TEST(DorvCalculator, GetRiseValueRoundsAfterEachStepAndKeepsTheValueForNoSteps) {
    EXPECT_EQ(DorvCalculator::GetRiseValue(2000, 1.18f, 0, 2), 2000);
    EXPECT_EQ(DorvCalculator::GetRiseValue(2000, 1.18f, -3, 2), 2000);
    // 2360 → 2400, 2832 → 2800, 3304 → 3300.
    EXPECT_EQ(DorvCalculator::GetRiseValue(2000, 1.18f, 3, 2), 3300);
}

// League 10 is the last one with the plain amount. Past it the amount is 1434000 × 2 × (league -
// 10), so league 13 gives 6 × 1434000: a straight line, not a doubling for each league.
TEST(DorvCalculator, ChestCoinsByLeagueAndTierGrowLinearlyPastTheTable) {
    struct Case {
        int league;
        int tier0;
    };
    const Case cases[] = {{0, 3650}, {5, 77500}, {10, 1434000}, {11, 2 * 1434000}, {12, 4 * 1434000},
                          {13, 6 * 1434000}};
    for (const Case& c : cases) {
        EXPECT_EQ(DorvCalculator::GetRiseOfGoldDefault(c.league), c.tier0) << c.league;
        EXPECT_EQ(DorvCalculator::GetRiseOfGold(c.league, 0), c.tier0) << c.league;
        // The tier multiples are 4, 16 and 48. The last one is three times the tier before it, not
        // four times, so the tiers cannot be computed as powers of 4.
        EXPECT_EQ(DorvCalculator::GetRiseOfGold(c.league, 1), c.tier0 * 4) << c.league;
        EXPECT_EQ(DorvCalculator::GetRiseOfGold(c.league, 2), c.tier0 * 16) << c.league;
        EXPECT_EQ(DorvCalculator::GetRiseOfGold(c.league, 3), c.tier0 * 48) << c.league;
    }
    // Tiers without a multiple of their own hold the base amount.
    EXPECT_EQ(DorvCalculator::GetRiseOfGold(0, 4), 3650);
    EXPECT_EQ(DorvCalculator::GetRiseOfGold(0, -1), 3650);
}

// A league below 0 is read as league 0, and the tier multiple still applies to it: 3650 × 4 for
// league -1 at tier 1.
TEST(DorvCalculator, AmountsFarPastTheTablesSaturateAndBelowItTakeTheFirstEntry) {
    EXPECT_EQ(DorvCalculator::GetRiseOfGold(-1, 1), 3650 * 4);
    EXPECT_EQ(DorvCalculator::GetRiseCardsByWin(-5), 15);
    // 1434000 × 48 × 2 × 16 passes the int range: it stops there instead of wrapping negative.
    EXPECT_EQ(DorvCalculator::GetRiseOfGold(25, 3), 1434000 * 48 * 2 * 15);
    // League 25 is 15 past the table and gives 2064960000, which still fits an int. League 26
    // would give 2202624000, above 2147483647, so this pair encloses the exact point where the
    // limit takes over.
    EXPECT_EQ(DorvCalculator::GetRiseOfGold(26, 3), INT_MAX_VALUE);
    // With the largest league even the factor 2 × (league - 10) no longer fits an int, so the
    // limit must hold for the intermediate product as well as for the result.
    EXPECT_EQ(DorvCalculator::GetRiseOfGoldDefault(INT_MAX_VALUE), INT_MAX_VALUE);
    EXPECT_EQ(DorvCalculator::GetRiseCardsByWin(INT_MAX_VALUE), INT_MAX_VALUE);
    // Growth by half per league from 75 leaves the int range long before league 60. The tier
    // amount built on it must stay at the limit too, instead of multiplying a saturated value into
    // overflow.
    EXPECT_EQ(DorvCalculator::GetRiseOfCardsDefault(60), INT_MAX_VALUE);
    EXPECT_EQ(DorvCalculator::GetRiseCards(60, 3), INT_MAX_VALUE);
}

// Tier 0 is the league's default amount as it is. The expected values are multiples of 5 at tier
// 1, of 10 at tier 2 and of 100 at tier 3, so league 1 goes 113, 410, 1650, 4100.
TEST(DorvCalculator, ChestCardsByLeagueAndTierRoundToFivesTensAndHundreds) {
    struct Case {
        int league;
        std::array<int, 4> byTier;
    };
    const Case cases[] = {
        {0, {75, 275, 1100, 2700}},
        {1, {113, 410, 1650, 4100}},
        {4, {383, 1400, 5590, 14000}},
    };
    for (const Case& c : cases) {
        for (int tier = 0; tier < 4; ++tier) {
            EXPECT_EQ(DorvCalculator::GetRiseCards(c.league, tier), c.byTier[static_cast<std::size_t>(tier)])
                << "league " << c.league << " tier " << tier;
        }
    }
    // No tier past the last one: such a chest counts as tier 0.
    EXPECT_EQ(DorvCalculator::GetRiseCards(1, 4), 113);

    // Each entry is the rounded one before it times 1.5: 75 gives 112.5 and so 113, then 169.5 and
    // so 170, then 255. Growing from the unrounded value would give 168.75 and so 169 at index 2.
    const std::vector<int> defaults{75, 113, 170, 255, 383, 575};
    for (int i = 0; i < static_cast<int>(defaults.size()); ++i) {
        EXPECT_EQ(DorvCalculator::GetRiseOfCardsDefault(i), defaults[static_cast<std::size_t>(i)]) << i;
    }
    // The card growth has no table, so it has no end. From 2048 on the nudge
    // is below half a float step and halves go to even again: 1943 × 1.5 =
    // 2914.5 gives 2914, then 4371, then 6556.5 gives 6556.
    EXPECT_EQ(DorvCalculator::GetRiseOfCardsDefault(9), 2914);
    EXPECT_EQ(DorvCalculator::GetRiseOfCardsDefault(11), 6556);
    EXPECT_EQ(DorvCalculator::GetRiseOfCardsDefault(-1), 75);
}

// The defeat amount is half the victory amount, rounded with halves up: 15 gives 7.5 and so 8, 35
// gives 17.5 and so 18. Past league 10 the victory amount follows the same line as the coins,
// 30000 × 2 × (league - 10).
TEST(DorvCalculator, BattleCardsByLeagueHalveForADefeatWithHalvesGoingUp) {
    struct Case {
        int league;
        int win;
        int lose;
    };
    const Case cases[] = {{0, 15, 8}, {2, 35, 18}, {10, 30000, 15000}, {11, 60000, 30000}, {12, 120000, 60000}};
    for (const Case& c : cases) {
        EXPECT_EQ(DorvCalculator::GetRiseCardsByWin(c.league), c.win) << c.league;
        EXPECT_EQ(DorvCalculator::GetRiseCardsByLose(c.league), c.lose) << c.league;
    }
}

TEST(DorvCalculator, UnitUpgradeCurvesFollowTheTableThenGrowByAFifth) {
    // Level 0 costs more than level 1, so the curve does not rise from its start. The last three
    // entries climb by a constant 4, a fifth of 20.
    const std::vector<int> cards{10, 3, 5, 7, 9, 10, 12, 14, 16, 20, 24, 28};  // levels 0 to 11
    for (int level = 0; level < static_cast<int>(cards.size()); ++level) {
        EXPECT_EQ(DorvCalculator::GetRiseUnitCardsCost(level), cards[static_cast<std::size_t>(level)]) << level;
    }
    EXPECT_EQ(DorvCalculator::GetRiseUnitCardsCost(-4), 10);

    // Level 1 pays the base price, and each further level is one rounded step of 1.18: 3300 gives
    // 3894 and so 3900, then 4602 and so 4600. Level 0 pays the base price too.
    const std::vector<int> coins{2000, 2400, 2800, 3300, 3900, 4600};  // levels 1 to 6
    for (int level = 1; level <= static_cast<int>(coins.size()); ++level) {
        EXPECT_EQ(DorvCalculator::GetRiceUnitCoinsCost(level, 2000), coins[static_cast<std::size_t>(level - 1)])
            << level;
    }
    EXPECT_EQ(DorvCalculator::GetRiceUnitCoinsCost(0, 2000), 2000);
}

/// A save, a chests config with three leagues and a meta config that prices the knight's upgrades.
class DorvCalculatorWorld : public ScenarioTest {
protected:
    // The configs are registered as raw pointers while the fixture keeps ownership. League 1 holds
    // only zero counts on purpose, as a league that exists but has no chests. The fixed random
    // identity makes the queue's seed known to the tests.
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterStorageTypes();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        Configs::Set<ChestsConfig>(_chests.get());
        Configs::Set<MetaConfig>(_meta.get());
        _chests->GachaChestsByLeague = {Gacha({6, 3, 1, 0}), Gacha({0, 0, 0, 0}), Gacha({2, 0, 3, 1})};
        StatisticStorage::Statistic().RandomID = 4711;
    }

    // The position in the list is the chest kind and the number there is how often it occurs: {2,
    // 0, 3, 1} means two of kind 0, three of kind 2 and one of kind 3.
    static ChestsConfig::GachaChests Gacha(std::vector<int> counts) {
        ChestsConfig::GachaChests gacha;
        gacha.ChestsByIndex = std::move(counts);
        return gacha;
    }

    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::unique_ptr<ChestsConfig> _chests = ScriptableObject::CreateInstance<ChestsConfig>();
    std::unique_ptr<MetaConfig> _meta = ScriptableObject::CreateInstance<MetaConfig>();
};

TEST_F(DorvCalculatorWorld, TheGachaQueueHoldsEachKindAsOftenAsCountedInTheOrderOfTheLeaguesSeed) {
    std::vector<int> expected{0, 0, 2, 2, 2, 3};
    // The seed is the league plus the player's random identity, here 4713. Shuffling the ordered
    // list with the same helper gives the exact queue, and the repeated call below shows that
    // asking for it does not change it.
    ArrayExtension::Shuffle(expected, 2 + 4711);
    EXPECT_EQ(DorvCalculator::GetChestsQueue(2), expected);
    EXPECT_EQ(DorvCalculator::GetChestsQueue(2), expected);

    std::vector<int> first = DorvCalculator::GetChestsQueue(0);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 2}));

    // Another player meets the same chests in another order.
    StatisticStorage::Statistic().RandomID = 4712;
    std::vector<int> other = DorvCalculator::GetChestsQueue(0);
    // Two seeds may give the same order, so the identity moves on until the order differs. Ten
    // chests split 6, 3 and 1 have 840 distinct orders; a queue of one kind would never leave this
    // loop.
    while (other == first) {
        ++StatisticStorage::Statistic().RandomID;
        other = DorvCalculator::GetChestsQueue(0);
    }
    std::sort(other.begin(), other.end());
    EXPECT_EQ(other, sorted);
}

TEST_F(DorvCalculatorWorld, TheGachaQueueIsEmptyForAnEmptyOrUnknownLeagueAndWithoutAConfig) {
    // Three ways to have no chests: a league with zero counts, an index one past the three
    // leagues, and a negative index.
    EXPECT_TRUE(DorvCalculator::GetChestsQueue(1).empty());
    EXPECT_TRUE(DorvCalculator::GetChestsQueue(3).empty());
    EXPECT_TRUE(DorvCalculator::GetChestsQueue(-1).empty());

    // The highest random identity plus the league wraps as unsigned, it does not overflow.
    StatisticStorage::Statistic().RandomID = INT_MAX_VALUE;
    EXPECT_EQ(DorvCalculator::GetChestsQueue(2).size(), 6u);

    Configs::Set<ChestsConfig>(nullptr);
    EXPECT_TRUE(DorvCalculator::GetChestsQueue(0).empty());
}

// A negative tier takes its amount from the knight's upgrade costs instead of the league tables.
// Upgrade level 2 selects entry 2 of the costs, 25, and neither the league nor how far the tier is
// below 0 changes it.
TEST_F(DorvCalculatorWorld, ANegativeTierHoldsTheCardsOfTheKnightsNextUpgrade) {
    MetaConfig::UnitUpgradeData upgrade;
    upgrade.EntityType = MortalEntityType::Knight;
    upgrade.CostInCards = {0, 10, 25};
    _meta->UnitUpgradeDatas = {upgrade};
    Managers::InventoryManager::GetEntitySave(MortalEntityType::Knight).UpgradeLevel = 2;

    EXPECT_EQ(DorvCalculator::GetRiseCards(0, -1), 25);
    EXPECT_EQ(DorvCalculator::GetRiseCards(7, -3), 25);
}

TEST_F(DorvCalculatorWorld, TheCalculationLogWritesFiveTablesInDebugModeOnly) {
    std::vector<std::string> messages;
    // The recorder cuts the "Log: " prefix, so the comparisons below see only the table text.
    Debug::OnLog += Handler<std::string>::Closure(
        1, [&messages](std::string text) { messages.push_back(text.substr(std::string("Log: ").size())); },
        "Recorder");

    Debug::SetDebugMode(false);
    DorvCalculator::PrintCalculationLog();
    EXPECT_TRUE(messages.empty());

    Debug::SetDebugMode(true);
    DorvCalculator::PrintCalculationLog();
    // An assertion that ends the test is needed here, since the checks below index the list up to
    // 4.
    ASSERT_EQ(messages.size(), 5u);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    const auto starts = [](const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; };
    EXPECT_TRUE(starts(messages[0], "Chest gold rewards by dorv\n3650 --- 14600 --- 58400 --- 175200\n"))
        << messages[0];
    EXPECT_NE(messages[0].find("\n1434000 --- 5736000 --- 22944000 --- 68832000\n"), std::string::npos);
    EXPECT_TRUE(starts(messages[1], "Chest card rewards by dorv\n75 --- 275 --- 1100 --- 2700\n113 --- 410"))
        << messages[1];

    // One line per league the config holds; the empty league is an empty line.
    std::string gacha = "Chest indexes gacha for current league by dorv\n";
    for (int league = 0; league < 3; ++league) {
        // Every kind is followed by a space, also the last one on a line, and the expected text
        // has to keep that trailing space.
        for (int kind : DorvCalculator::GetChestsQueue(league)) gacha += std::to_string(kind) + " ";
        gacha += "\n";
    }
    EXPECT_EQ(messages[2], gacha);

    EXPECT_TRUE(starts(messages[3], "Cards by win and lose by dorv\n15 --- 8\n20 --- 10\n35 --- 18\n"))
        << messages[3];
    EXPECT_TRUE(messages[3].ends_with("\n30000 --- 15000\n")) << messages[3];
    // The rows run from level 1, with 3 cards and 2000 coins, to level 9, with 20 cards. Level 0
    // gets no row.
    EXPECT_TRUE(starts(messages[4], "Cards & Cost by unit level\n3 --- 2000\n5 --- 2400\n")) << messages[4];
    EXPECT_TRUE(messages[4].ends_with("\n20 --- " + std::to_string(DorvCalculator::GetRiceUnitCoinsCost(9, 2000)) +
                                      "\n"))
        << messages[4];
}

}  // namespace
