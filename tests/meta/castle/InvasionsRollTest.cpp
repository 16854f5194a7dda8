/*
 * Checks when the daily roll of raids happens and what it stores, using a test clock in place of
 * real waiting. A test moves the clock or edits the stored record, calls the invasions manager,
 * then reads the same record back. The manager measures the day from a stored time, so a test that
 * starts without a batch calls UpdateInvasions once before it expects a roll. The elapsed time
 * must exceed DAY, which is why several tests step to exactly a day and then one second further.
 */
#include "core/app/TimesManager.h"
#include "core/storage/Storages.h"

#include "tests/meta/castle/InvasionsWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace Vantu::Testing {
namespace {

using Managers::TimesManager;

class InvasionsRollTest : public InvasionsWorld {
protected:
    std::int64_t now() { return TimesManager::TotalSecondsNow(); }
    // A set ignores the order of the raids and counts a repeated seed once, so comparing two
    // results tells whether the batch was replaced.
    std::set<int> seeds() {
        std::set<int> found;
        for (const auto& raid : data().Invasions) found.insert(raid.InvaderAvatarSeed);
        return found;
    }
};

TEST_F(InvasionsRollTest, TheFirstUpdateOnlyStoresTheTimeAndABatchComesADayLater) {
    Invasions::UpdateInvasions(false);
    EXPECT_EQ(now(), data().LastUpdateTime);
    EXPECT_TRUE(data().Invasions.empty());
    EXPECT_FALSE(Invasions::IsInvasionsStarted());
    // The stored time has to be queued for saving too, or a restart would lose the start of the
    // day.
    EXPECT_TRUE(Storages::IsQueued<InvasionsStorage>());
    const std::int64_t first = data().LastUpdateTime;

    // A day to the second is not yet more than a day.
    clock().Advance(DAY);
    Invasions::UpdateInvasions(false);
    EXPECT_TRUE(data().Invasions.empty());
    // At exactly a day the timer reads 86400 - 86400 = 0, though the roll still needs one more
    // second.
    EXPECT_EQ(0, Invasions::GetCycleUpdateTimer());

    clock().Advance(1);
    Invasions::UpdateInvasions(false);
    EXPECT_FALSE(data().Invasions.empty());
    EXPECT_TRUE(Invasions::IsInvasionsStarted());
    // The day restarts from the moment of the roll, not from the moment it fell due, so a late
    // update does not shorten the next wait.
    EXPECT_EQ(first + DAY + 1, data().LastUpdateTime);
    EXPECT_EQ(DAY, Invasions::GetCycleUpdateTimer());
}

TEST_F(InvasionsRollTest, ABatchFollowsTheConfiguredRanges) {
    // (1.5, 3.5) raids a day, 5 to 10 percent of a 1000-brick castle.
    std::set<std::size_t> counts;
    Invasions::UpdateInvasions(false);
    for (int seed = 1; seed <= 60; ++seed) {
        // A fixed seed for each round makes the batches repeatable, so the set of counts checked
        // at the end does not vary between runs.
        Random::InitState(seed);
        clock().Advance(DAY + 1);
        Invasions::UpdateInvasions(false);
        const auto& raids = data().Invasions;
        counts.insert(raids.size());
        // A count of 1 shows that the fraction is cut off: rounding a roll of 1.5 or more would
        // give at least 2.
        ASSERT_GE(raids.size(), 1u);
        ASSERT_LE(raids.size(), 3u);
        int payed = 0;
        for (const auto& raid : raids) {
            payed += raid.IsPayed ? 1 : 0;
            EXPECT_EQ(InvasionState::Ready, raid.InvasionState);
            EXPECT_GE(raid.InvaderAvatarSeed, 0);
            if (raid.InvadeResult == InvadeResult::Succeeded) {
                // The share is taken of the whole castle: 5 percent of 1000 bricks is 50 and 10
                // percent is 100. Of the 600 built bricks it would start at 30.
                EXPECT_GE(raid.StealAmount, 50);
                EXPECT_LE(raid.StealAmount, 100);
            } else {
                EXPECT_EQ(InvadeResult::Failed, raid.InvadeResult);
                EXPECT_EQ(0, raid.StealAmount);
            }
        }
        EXPECT_EQ(1, payed);
    }
    // Equality demands that each size from 1 to 3 comes up within the 60 rounds, not merely that
    // the bounds hold.
    EXPECT_EQ((std::set<std::size_t>{1, 2, 3}), counts);
}

TEST_F(InvasionsRollTest, ARollBelowOneClearsTheBatchAndKeepsTheTime) {
    SetBatch({Raid(5, InvadeResult::Failed, 0)});
    // The upper bound of 0.9 keeps the roll below one whatever the random state.
    config().InvasionsCountPerDay = {0.1f, 0.9f};
    clock().Advance(DAY + 1);
    const std::int64_t before = data().LastUpdateTime;
    Invasions::UpdateInvasions(false);
    EXPECT_TRUE(data().Invasions.empty());
    // Because the old time stays, the day still counts as over, and the next call rolls again
    // without the clock moving.
    EXPECT_EQ(before, data().LastUpdateTime);

    // Every later start rolls again, until a batch is made.
    config().InvasionsCountPerDay = {2.0f, 2.0f};
    Invasions::UpdateInvasions(false);
    EXPECT_EQ(2u, data().Invasions.size());
    EXPECT_EQ(now(), data().LastUpdateTime);
}

TEST_F(InvasionsRollTest, NoRaidsWithAMaximumOfNone) {
    SetBatch({Raid(5, InvadeResult::Succeeded, 60), Raid(6, InvadeResult::Failed, 0)});
    Castles::GetCurrentCastleSave().IsDamagedByInvasion = true;
    config().MaxInvasionsCount = 0;
    // No time has passed since SetBatch, so the batch is emptied by the maximum of none and not by
    // a daily roll. The damage mark set above must go with it.
    Invasions::UpdateInvasions(false);
    EXPECT_TRUE(data().Invasions.empty());
    EXPECT_FALSE(Invasions::IsInvasionsStarted());
    EXPECT_FALSE(Castles::IsDamagedByInvasion());

    clock().Advance(DAY + 1);
    Invasions::UpdateInvasions(true);
    EXPECT_TRUE(data().Invasions.empty());
}

TEST_F(InvasionsRollTest, NoRaidsBeforeTheThirdCastle) {
    saves().resize(2);
    Invasions::UpdateInvasions(false);
    clock().Advance(DAY + 1);
    Invasions::UpdateInvasions(true);
    EXPECT_TRUE(data().Invasions.empty());
    EXPECT_FALSE(Invasions::IsInvasionsStarted());
}

TEST_F(InvasionsRollTest, TheFirstRaidsComeAtTheSecondLevelOfTheThirdCastle) {
    Invasions::UpdateInvasions(false);
    // The level index counts from zero, so the second level is 1. Index 2 shows that a later level
    // does not force the roll either.
    for (int level : {0, 2}) {
        raidLocations.levelInLocation = level;
        EXPECT_FALSE(Invasions::TryShowInvasionsScreen()) << level;
        EXPECT_TRUE(data().Invasions.empty()) << level;
    }
    raidLocations.levelInLocation = 1;
    // The result is left unchecked here; what matters is that the call stored a batch.
    Invasions::TryShowInvasionsScreen();
    ASSERT_FALSE(data().Invasions.empty());
    EXPECT_TRUE(Invasions::HasNotShowedInvasions());
    const std::set<int> first = seeds();

    // Started: the screen no longer forces a roll; the next batch comes a day later.
    Invasions::TryShowInvasionsScreen();
    clock().Advance(DAY);
    Invasions::UpdateInvasions(false);
    EXPECT_EQ(first, seeds());
    clock().Advance(1);
    Invasions::UpdateInvasions(false);
    EXPECT_NE(first, seeds());
}

TEST_F(InvasionsRollTest, AClockSetBackNeitherRollsEarlyNorStallsTheDay) {
    SetBatch({Raid(5, InvadeResult::Failed, 0)});
    const std::int64_t rolled = data().LastUpdateTime;
    clock().Advance(-10.0 * DAY);
    Invasions::UpdateInvasions(false);
    EXPECT_EQ(5, data().Invasions.at(0).InvaderAvatarSeed);
    // The stored time is pulled back to the new clock. Left where it was, it would hold up the
    // next roll for ten days plus the usual one.
    EXPECT_EQ(rolled - 10 * DAY, data().LastUpdateTime);
    EXPECT_EQ(DAY, Invasions::GetCycleUpdateTimer());

    // The day runs from the clock as it now stands.
    clock().Advance(DAY);
    Invasions::UpdateInvasions(false);
    EXPECT_EQ(5, data().Invasions.at(0).InvaderAvatarSeed);
    clock().Advance(1);
    Invasions::UpdateInvasions(false);
    EXPECT_NE(5, data().Invasions.at(0).InvaderAvatarSeed);
}

TEST_F(InvasionsRollTest, TheCycleTimerStaysWithinADay) {
    const struct {
        std::int64_t agoSeconds;
        // The timer is DAY minus the elapsed seconds, kept within 0 and DAY: 1000 seconds ago
        // gives 85400, 400 days ago gives 0, and a time 5000 seconds ahead gives 86400 rather than
        // 91400.
        int timer;
    } cases[] = {{0, DAY}, {1000, DAY - 1000}, {DAY, 0}, {400LL * DAY, 0}, {-5000, DAY}};
    for (const auto& c : cases) {
        data().LastUpdateTime = now() - c.agoSeconds;
        EXPECT_EQ(c.timer, Invasions::GetCycleUpdateTimer()) << c.agoSeconds;
    }
}

TEST_F(InvasionsRollTest, ABatchSurvivesARestart) {
    Invasions::UpdateInvasions(false);
    clock().Advance(DAY + 1);
    Invasions::UpdateInvasions(false);
    const std::set<int> batch = seeds();
    const std::int64_t rolled = data().LastUpdateTime;
    // The test saves nothing itself, so the batch comes back only if the roll queued the record.
    Restart();
    EXPECT_EQ(batch, seeds());
    EXPECT_EQ(rolled, data().LastUpdateTime);
    EXPECT_TRUE(Invasions::IsInvasionsStarted());
}

}  // namespace
}  // namespace Vantu::Testing
