/*
 * Checks the daily limits on rewarded ads, first as plain arithmetic on a given number of shows,
 * then with the shows counted in the game save. The storage tests go through the overloads without
 * arguments, which read the count that OnShowed raises.
 */
#include "core/services/ads/AdsConfig.h"

#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"

#include "tests/support/ScenarioTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Attempts left are the limit minus the shows and may go below zero: 3 - 5 gives -2. An ad is
// available while attempts remain, except for None, which stays available even at 1 - 7 = -6.
TEST(AdsConfig, RewardedAdLimitCountsTodaysShows) {
    using Type = AdsConfig::RvLimitType;
    struct Case {
        Type type;
        int rvCount, shows, attempts;
        bool available;
    };
    for (const Case& c : {Case{Type::Cards, 3, 3, 0, false}, Case{Type::Cards, 3, 2, 1, true},
                          Case{Type::Gold, 3, 5, -2, false}, Case{Type::Gold, 0, 0, 0, false},
                          Case{Type::None, 0, 0, 0, true}, Case{Type::None, 1, 7, -6, true}}) {
        SCOPED_TRACE(std::string(Vantu::ToString(c.type)) + " " + std::to_string(c.shows) + "/" +
                     std::to_string(c.rvCount));
        const AdsConfig::RvLimitData limit{c.type, c.rvCount};
        EXPECT_EQ(limit.GeAttempts(c.shows), c.attempts);
        EXPECT_EQ(limit.IsAvailable(c.shows), c.available);
    }
}

namespace {
class AdsConfigStorageTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Vantu::RegisterStorageTypes();
    }
};
}  // namespace

TEST_F(AdsConfigStorageTest, ShowsAreCountedInTheGameSaveAndQueueIt) {
    const AdsConfig::RvLimitData cards{AdsConfig::RvLimitType::Cards, 3};
    const AdsConfig::RvLimitData none{AdsConfig::RvLimitType::None, 0};
    EXPECT_TRUE(cards.IsAvailable());
    for (int i = 0; i < 3; ++i) cards.OnShowed();
    EXPECT_TRUE(Vantu::Storages::IsQueued<Vantu::GameStorage>());
    EXPECT_EQ(cards.GetShowsCount(), 3);
    EXPECT_EQ(cards.GeAttempts(), 0);
    EXPECT_FALSE(cards.IsAvailable());

    none.OnShowed();
    EXPECT_TRUE(none.IsAvailable());
    // Each group has its own slot. The single None show lands in slot 0 and the three Cards shows
    // in slot 2, so reordering the enumeration would shift counts in existing saves.
    const std::vector<int> expected{1, 0, 3, 0, 0, 0, 0};
    EXPECT_EQ(Vantu::GameStorage::Data().GetRewardShowsCounts(), expected);
}

// Value 9 has no slot among the seven. The show is reported as an error and dropped, so the count
// reads 0 and the limit of 2 still leaves attempts.
TEST_F(AdsConfigStorageTest, AGroupOutsideTheEnumerationIsLoggedAndNeverCounted) {
    ExpectErrorContaining("no rewarded-ad limit group 9");
    const AdsConfig::RvLimitData unknown{static_cast<AdsConfig::RvLimitType>(9), 2};
    unknown.OnShowed();
    EXPECT_EQ(unknown.GetShowsCount(), 0);
    EXPECT_TRUE(unknown.IsAvailable());
    EXPECT_EQ(Vantu::GameStorage::Data().GetRewardShowsCounts(), std::vector<int>(7, 0));
}
