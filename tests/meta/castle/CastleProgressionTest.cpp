/*
 * Checks how castles follow one another: how the first save is begun, which config record a castle
 * index leads to, and how the current and next castle and the level rewards follow from the saves.
 * Looking up the current castle can itself create a save and reset the location's level counters,
 * so the order of calls matters in these tests.
 */
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/Storages.h"
#include "meta/config/MetaConfig.h"

#include "tests/meta/castle/CastlesWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Vantu::Testing {
namespace {

using CastleProgressionTest = CastlesWorld;

TEST_F(CastleProgressionTest, FirstLookupBeginsCastleZeroAndStartsTheLocationOver) {
    // Both counters start above zero so that their reset shows.
    GameStorage::Data().LevelIndexInLocation = 4;
    StatisticStorage::Statistic().PassedDefaultLevelInLocation = 3;
    ASSERT_TRUE(saves().empty());

    // Asking whether this is the first castle begins none.
    EXPECT_TRUE(Castles::IsFirstCastle());
    EXPECT_TRUE(saves().empty());

    // This read has side effects: with no save yet it begins castle 0, queues the storage and
    // zeroes both counters.
    EXPECT_EQ(BricksCostOf(0), Castles::GetCurrentCastleBricksCost());
    ASSERT_EQ(1u, saves().size());
    EXPECT_EQ(0, saves()[0].CastleIndex);
    EXPECT_EQ(0, saves()[0].SpendedBricksCount);
    EXPECT_EQ(0, saves()[0].BuildAttempts);
    EXPECT_TRUE(Storages::IsQueued<CastlesStorage>());
    EXPECT_EQ(0, GameStorage::Data().LevelIndexInLocation);
    EXPECT_EQ(0, StatisticStorage::Statistic().PassedDefaultLevelInLocation);

    // Later lookups find it and begin nothing more.
    GameStorage::Data().LevelIndexInLocation = 2;
    // The counter was set to 2 again to show that a lookup which finds a save leaves it alone.
    EXPECT_EQ(0, Castles::GetCurrentCastleIndex());
    EXPECT_EQ(1u, saves().size());
    EXPECT_EQ(2, GameStorage::Data().LevelIndexInLocation);

    RestartWithCastles();
    EXPECT_EQ(1u, saves().size());
}

// Indices 0 to 2 use their own tutorial records; from 3 on, the four loop records 100 to 103
// repeat. Castle 7 gives (7 - 3) % 4 = 0, record 100, and the last case, castle 12, gives (12 - 3)
// % 4 = 1, record 101.
TEST_F(CastleProgressionTest, TutorialCastlesOnceThenLoopCastlesRepeat) {
    const struct {
        int index;
        int record;
    } cases[] = {
        {0, 0}, {2, 2}, {3, 100}, {6, 103}, {7, 100}, {TUTORIAL_CASTLES + 2 * LOOP_CASTLES + 1, 101},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BricksCostOf(c.record), Castles::GetCastleData(c.index).BricksCost) << "castle " << c.index;
    }
}

TEST_F(CastleProgressionTest, DataTheConfigCannotAnswerIsAnEmptyRecordAndAnError) {
    ExpectErrorContaining("no record for castle -1");
    EXPECT_EQ(0, Castles::GetCastleData(-1).BricksCost);

    // An empty loop list leaves nothing to repeat, so castle 3 gets an empty record, while castle
    // 2 still finds its tutorial record.
    config().LoopCastleDatas.clear();
    ExpectErrorContaining("no record for castle 3");
    EXPECT_EQ(BricksCostOf(2), Castles::GetCastleData(2).BricksCost);
    EXPECT_EQ(0, Castles::GetCastleData(3).BricksCost);
}

TEST_F(CastleProgressionTest, CurrentAndNextCastleFollowTheSaves) {
    EXPECT_EQ(10, MetaConfig::LevelWinReward());
    EXPECT_EQ(BricksCostOf(1), Castles::GetNextCastleData().BricksCost);

    // Counted from castle 0, three more saves make castle 3 the current one. It is the first loop
    // castle, so its record is 100 and the next is 101.
    Castles::CreateNextCastleSave();
    Castles::CreateNextCastleSave();
    Castles::CreateNextCastleSave();
    EXPECT_EQ(3, Castles::GetCurrentCastleIndex());
    EXPECT_FALSE(Castles::IsFirstCastle());
    EXPECT_EQ(3, Castles::GetCurrentCastleSave().CastleIndex);
    EXPECT_EQ(BricksCostOf(100), Castles::GetCurrentCastleBricksCost());
    EXPECT_EQ(BricksCostOf(101), Castles::GetNextCastleData().BricksCost);

    // The level rewards follow the current castle's record: the win reward was 10 with record 0
    // and is 110 with record 100.
    EXPECT_EQ(110, MetaConfig::LevelWinReward());
    EXPECT_EQ(120, MetaConfig::SmallBunchReward());
    EXPECT_EQ(130, MetaConfig::BigBunchReward());
    EXPECT_EQ(140, MetaConfig::DefenseLevelReward());

    EXPECT_EQ(1, Castles::GetCastleSave(1).CastleIndex);
    // The saves cover castles 0 to 3. Asking for a save by index creates none, so 4 is out of
    // range and throws.
    EXPECT_THROW(Castles::GetCastleSave(4), std::out_of_range);
}

}  // namespace
}  // namespace Vantu::Testing
