/*
 * Checks how upgrade costs are read when the level lies outside a cost list or the list is empty.
 */
#include "meta/config/MetaConfig.h"

#include <gtest/gtest.h>

#include <string>

TEST(MetaConfig, UpgradeCostsClampTheLevelToEachListOnItsOwn) {
    MetaConfig::UnitUpgradeData data;
    data.CostInCards = {2, 4, 10};
    data.CostInCoins = {100, 250, 600, 1500};
    struct Case {
        int level, cards, coins;
    };
    // Level 3 is past the three card costs, so it repeats the last one, 10, while the longer coin
    // list still has its own entry, 1500.
    for (const Case& c : {Case{0, 2, 100}, Case{1, 4, 250}, Case{2, 10, 600}, Case{3, 10, 1500},
                          Case{9, 10, 1500}, Case{-1, 2, 100}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(data.GetCostInCards(c.level), c.cards);
        EXPECT_EQ(data.GetCostInCoins(c.level), c.coins);
    }
}

TEST(MetaConfig, UpgradeCostOfAnEmptyListIsZero) {
    const MetaConfig::UnitUpgradeData data;
    EXPECT_EQ(data.GetCostInCards(0), 0);
    EXPECT_EQ(data.GetCostInCoins(5), 0);
}
