/*
 * Checks which loot bar the looting manager hands out: tutorial bars first, then bars drawn from
 * the random list under rules about card packs, boosters, shields and the location. A test shapes
 * the config, runs Start so that the manager reads it, then takes a bar with GetLootData or steps
 * on with IncreaseLootDataId and looks at its rewards. The manager is reached through static calls
 * and remembers a pack it has placed, so a test that needs a fresh offer calls OnInit first.
 */
#include "tests/meta/castle/CastleLootingWorld.h"

namespace Vantu::Testing {
namespace {

class CastleLootingBars : public CastleLootingWorld {
protected:
    void SetUp() override {
        CastleLootingWorld::SetUp();
        // Half the bars hold the card pack (two thirds of those at a quarter
        // of the bar), half hold none, so a draw for or against it rarely misses.
        config->RandomLootDatas.clear();
        for (int i = 0; i < 2; ++i) {
            config->RandomLootDatas.push_back(MakeBar({{0.25f, PACK}, {0.9f, COINS}}));
            config->RandomLootDatas.push_back(MakeBar({{0.25f, PACK}}));
            config->RandomLootDatas.push_back(MakeBar({{0.5f, PACK}}));
            for (int j = 0; j < 3; ++j) config->RandomLootDatas.push_back(MakeBar({{0.5f, COINS}, {0.9f, BRICKS}}));
        }
        // The victory reward is bricks at 0.05. The bars above start at 0.25, so a row at 0.05 can
        // be told from their own rows.
        config->DefaultVictoryRewardId.Id = BRICKS;
    }

    // The chances and the tier must be in the catalogue before Start, because the manager takes
    // its custom rewards there. An empty chance list makes the pack wanted on every bar until it
    // is placed.
    void UsePack(std::vector<float> chances, int tier = 0) {
        config->Rewards[PACK].LootBarChances = std::move(chances);
        config->Rewards[PACK].TierForUnlock = tier;
        Start();
    }
};

TEST_F(CastleLootingBars, TutorialBarsComeFirstUnchangedThenTheFirstRandomBarGetsTheVictoryReward) {
    config->TutorialLootDatas = {MakeBar({{0.5f, COINS}})};
    Start();
    const Bar& tutorial = Manager::GetCurrentLootBarData();
    ASSERT_EQ(tutorial.BarRewards.size(), 1u) << "no victory reward on a tutorial bar";

    Manager::IncreaseLootDataId();
    // Taken by value, so that the checks below still look at this bar and not at whatever the
    // manager holds later.
    const Bar first = Manager::GetCurrentLootBarData();
    ASSERT_FALSE(first.BarRewards.empty());
    EXPECT_FLOAT_EQ(first.BarRewards.back().Percentage, 0.05f);
    EXPECT_EQ(first.BarRewards.back().RewardId.Id, BRICKS);
    for (const Bar& random : config->RandomLootDatas) EXPECT_LE(random.BarRewards.size(), 2u) << "config untouched";

    Manager::IncreaseLootDataId();
    const Bar second = Manager::GetCurrentLootBarData();
    EXPECT_NE(second.BarRewards.back().Percentage, 0.05f) << "only the battle's first random bar";
    EXPECT_EQ(GameStorage::Data().CurrentLootingDataId, 2);
}

TEST_F(CastleLootingBars, ACustomRewardIsOfferedByItsChanceForTheBarOfTheBattle) {
    UsePack({0.5f, 0.2f});
    // With 4000 trials the standard error of a 0.5 share is about 0.008, so the 0.03 tolerance
    // leaves room for chance but still tells 0.5 from 0.2.
    constexpr int TRIALS = 4000;
    int first = 0;
    int second = 0;
    int laterTrials = 0;
    int third = 0;
    for (int i = 0; i < TRIALS; ++i) {
        Manager::OnInit();
        if (Holds(Manager::GetLootData(5), PACK)) ++first;
        // A new game forgets the pack that the first draw may have placed. Bar 0 is then stepped
        // over without being asked for, so the second share is 0.2 and is not lowered by packs
        // placed in bar 0.
        Manager::OnInit();
        Manager::IncreaseLootDataId();
        const bool secondHeld = Holds(Manager::GetCurrentLootBarData(), PACK);
        if (secondHeld) ++second;
        if (secondHeld) continue;  // a pack placed once is not offered again
        ++laterTrials;
        Manager::IncreaseLootDataId();
        if (Holds(Manager::GetCurrentLootBarData(), PACK)) ++third;
    }
    EXPECT_NEAR(first / static_cast<double>(TRIALS), 0.5, 0.03);
    EXPECT_NEAR(second / static_cast<double>(TRIALS), 0.2, 0.03);
    EXPECT_NEAR(third / static_cast<double>(laterTrials), 0.2, 0.03) << "the last chance holds for later bars";
}

TEST_F(CastleLootingBars, APlacedCardPackIsNotOfferedAgainUntilTheNextGame) {
    UsePack({});
    EXPECT_TRUE(Holds(Manager::GetLootData(5), PACK));
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(Holds(Manager::GetLootData(5), PACK));
    Manager::OnInit();
    EXPECT_TRUE(Holds(Manager::GetLootData(5), PACK));
}

TEST_F(CastleLootingBars, ACardPackAboveThePlayersTierIsNeverOffered) {
    UsePack({}, 2);
    Manager::GetQueries().GetPlayerTier = [] { return 1; };
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(Holds(Manager::GetLootData(5), PACK));
    // The player's tier is asked for at each draw, so the new answer counts without another Start.
    // A tier equal to the unlock tier is enough.
    Manager::GetQueries().GetPlayerTier = [] { return 2; };
    EXPECT_TRUE(Holds(Manager::GetLootData(5), PACK));
}

TEST_F(CastleLootingBars, TheFirstLocationTakesOnlyBarsWithThePackAtAQuarter) {
    UsePack({});
    locations.firstLocation = true;
    for (int i = 0; i < 30; ++i) {
        // Without a new game the pack would be gone after the first draw. Four of the six pack
        // bars have it at 0.25, so 30 unrestricted draws would all hit those about five times in a
        // million.
        Manager::OnInit();
        const Bar bar = Manager::GetLootData(5);
        ASSERT_TRUE(Holds(bar, PACK));
        EXPECT_FLOAT_EQ(bar.BarRewards.front().Percentage, 0.25f);
    }
}

TEST_F(CastleLootingBars, ABoosterNeedsASpellAndAShieldNeedsInvasionsUnderTheMaximum) {
    config->RandomLootDatas.clear();
    for (int i = 0; i < 4; ++i) {
        config->RandomLootDatas.push_back(MakeBar({{0.5f, COINS}}));
        config->RandomLootDatas.push_back(MakeBar({{0.5f, BOOSTER}}));
        config->RandomLootDatas.push_back(MakeBar({{0.5f, SHIELD}}));
    }
    // Tier 99 keeps the pack out of the wanted rewards, which leaves the draw to the booster and
    // shield rules.
    config->Rewards[PACK].TierForUnlock = 99;
    Start();
    for (int i = 0; i < 20; ++i) {
        const Bar bar = Manager::GetLootData(5);
        EXPECT_FALSE(Holds(bar, BOOSTER) || Holds(bar, SHIELD) || Holds(bar, PACK));
    }
    Manager::GetQueries().IsSomeSpellAvailable = [] { return true; };
    EXPECT_TRUE(Holds(Manager::GetLootData(5), BOOSTER));

    // An unset query counts as no, so boosters are out again and the shield is the one special
    // reward left to draw.
    Manager::GetQueries().IsSomeSpellAvailable = nullptr;
    Manager::GetQueries().IsInvasionsStarted = [] { return true; };
    int shields = 0;
    for (int i = 0; i < 400; ++i) shields += Holds(Manager::GetLootData(5), SHIELD) ? 1 : 0;
    EXPECT_NEAR(shields / 400.0, 0.5, 0.08) << "a shield is not remembered and comes by half";
    Manager::GetQueries().IsMaxShieldsCount = [] { return true; };
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(Holds(Manager::GetLootData(5), SHIELD));
}

TEST_F(CastleLootingBars, NoBarWithTheWantedRewardsLogsAndFallsBackToAnyBar) {
    config->Rewards[PACK].TierForUnlock = 99;
    // Ghost becomes reward id 5 and is wanted at once, yet no bar holds it. The single coins bar
    // meets the "without" list but not the "with" list, so the search fails and the fallback
    // returns it.
    config->Rewards.push_back(Reward("Ghost", RewardType::CardsPack));
    config->RandomLootDatas = {MakeBar({{0.5f, COINS}})};
    Start();
    ExpectErrorContaining("Can't find loot data with (Ghost ) and without (Pack Booster Shield )");
    EXPECT_TRUE(Holds(Manager::GetLootData(5), COINS));
}

}  // namespace
}  // namespace Vantu::Testing
