// The counters other parts read: coins and bricks paid out at a level's end,
// card packs, upgrade coins, killed units, rewarded advertisements by place,
// PvP wins per castle and skip tokens.

#include "tests/meta/progress/StatisticManagerWorld.h"

#include "core/services/ads/RewardCallback.h"
#include "entities/mortal/MortalEntity.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

using StatisticManagerCountersTest = StatisticWorld;

TEST_F(StatisticManagerCountersTest, ClaimedCoinsAndBricksCountByLevelKind) {
    struct Case {
        const char* name;
        LevelType kind;
        bool battleScene;
        int claimed;
        int statistic;
        int missions;
    };
    // Default levels count for both records, PvP levels only for the missions, and bonus levels
    // for neither. The menu case keeps the default kind, so the scene alone decides there.
    for (const Case& c : {Case{"default level", LevelType::Default, true, 40, 40, 40},
                          Case{"PvP level: missions only", LevelType::PvP, true, 40, 0, 40},
                          Case{"bonus level: nothing", LevelType::Bonus, true, 40, 0, 0},
                          Case{"menu: nothing", LevelType::Default, false, 40, 0, 0},
                          Case{"a negative count is 0", LevelType::Default, true, -15, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // Both records are emptied for each case, because the counters add up and the expected
        // values are totals.
        Stats() = StatisticStorage::GameStatisticData{};
        Missions() = MissionsStorage::MissionsStatistic{};
        scene.gameScene = c.battleScene;
        Play(c.kind);
        Raise(GameEvents::OnEndLevelCoinsClaimed, c.claimed);
        // Bricks get twice the coins, 80 against 40, so an amount booked to the wrong counter
        // shows up.
        Raise(GameEvents::OnEndLevelBricksClaimed, c.claimed * 2);
        EXPECT_EQ(Stats().UserCollectedCoinsOnDefaultLevels, c.statistic);
        EXPECT_EQ(Stats().UserCollectedBricksOnDefaultLevels, c.statistic * 2);
        EXPECT_EQ(Missions().UserCollectedCoinsOnDefaultLevels, c.missions);
        EXPECT_EQ(Missions().UserCollectedBricksOnDefaultLevels, c.missions * 2);
    }
}

TEST_F(StatisticManagerCountersTest, AWatchedAdvertisementCountsForItsPlaceAndPadsTheList) {
    // The save starts with two entries only. The first reward must extend the list to one entry
    // for each known place while keeping the old 4 and 2.
    Stats().ViewedRvAds = {4, 2};
    RewardCallback chest(AdsPlace::ChestSpeedUp);
    Raise(GameEvents::OnAdRewarded, &chest);
    Raise(GameEvents::OnAdRewarded, &chest);
    RewardCallback coins(AdsPlace::InventoryCoins);
    Raise(GameEvents::OnAdRewarded, &coins);

    std::vector<int> expected(ADS_PLACE_NAMES.size(), 0);
    expected[0] = 4;
    // The inventory coins place has index 1, so its reward turns the saved 2 into 3.
    expected[1] = 3;
    expected[static_cast<int>(AdsPlace::ChestSpeedUp)] = 2;
    EXPECT_EQ(Stats().ViewedRvAds, expected);
    EXPECT_TRUE(Storages::IsQueued<StatisticStorage>());

    // A place the list has no room for yet, as a newer build may send it.
    RewardCallback unknown(static_cast<AdsPlace>(ADS_PLACE_NAMES.size() + 2));
    Raise(GameEvents::OnAdRewarded, &unknown);
    // The place's value is two above the number of known places. Used as an index it needs a list
    // three longer than that number, with the new count in the last entry.
    ASSERT_EQ(Stats().ViewedRvAds.size(), ADS_PLACE_NAMES.size() + 3);
    EXPECT_EQ(Stats().ViewedRvAds.back(), 1);
}

TEST_F(StatisticManagerCountersTest, ReachingTheNextCastleMovesItsPvpWinsToThePreviousOne) {
    Play(LevelType::PvP);
    Raise(ServicesEvents::OnVictory);
    Raise(ServicesEvents::OnVictory);
    // Reaching a castle moves the current wins to the previous castle and starts the current count
    // at 0.
    Raise(GameEvents::OnNextCastleReached);
    EXPECT_EQ(StatisticManager::GetPreviousCastlePvpWins(), 2);
    EXPECT_EQ(StatisticManager::GetCurrentCastlePvpWins(), 0);
    Raise(ServicesEvents::OnVictory);
    Raise(GameEvents::OnNextCastleReached);
    // The single new win replaces the earlier 2; adding them up would give 3.
    EXPECT_EQ(StatisticManager::GetPreviousCastlePvpWins(), 1);
}

TEST_F(StatisticManagerCountersTest, PacksUpgradesKillsAndSkipTokensAddUp) {
    // The event's argument does not enter the count: 11 and 20 still make two packs.
    Raise(GameEvents::OnCardsPackCollected, 11);
    Raise(GameEvents::OnCardsPackCollected, 20);
    EXPECT_EQ(StatisticManager::GetUserCardPacksCount(), 2);
    EXPECT_EQ(Missions().UserCollectedCardPacks, 2);

    Raise(GameEvents::OnUnitUpgradeCoinsSpended, MortalEntityType::Knight, 150);
    Raise(GameEvents::OnUnitUpgradeCoinsSpended, MortalEntityType::Knight, 50);
    EXPECT_EQ(Stats().UserSpendedCoinsForUpgradeCard, 200);

    // A kill without a known killer is no player's kill.
    Raise(GameEvents::OnMortalEntityKilled, static_cast<Entities::MortalEntity*>(nullptr),
          static_cast<Entities::MortalEntity*>(nullptr));
    EXPECT_EQ(Stats().UserKilledEnemyUnits, 0);
    EXPECT_EQ(Missions().UserKilledEnemyUnits, 0);

    // The queue is written out first, because the earlier events may have queued the statistic.
    // Only then does the last check tell whether the skip tokens queue it themselves.
    Storages::WriteSaveQueue();
    Raise(GameEvents::OnSkipitUsed);
    Raise(GameEvents::OnSkipitUsed);
    EXPECT_EQ(Stats().UsedSkipits, 2);
    EXPECT_FALSE(Storages::IsQueued<StatisticStorage>()) << "written with the record's next save";
}

}  // namespace
