/*
 * Checks chest timers, the price of opening at once, and counters whose charges refill over time.
 * Now() is the fixed start second, not the moving clock, so expected times are written as offsets
 * from it. Moving the clock changes what GetOpenTime returns, while chest states and charges
 * change when UpdateChests runs; the tests call it by hand, except the one that lets the game's
 * updater run on frames. The last tests set the clock back or load a save without a last seen
 * time.
 */
#include "tests/meta/progress/ChestsWorld.h"

#include "core/services/tweens/TweensHost.h"
#include "core/storage/ShopStorage.h"

#include <engine/core/Delegate.h>
#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

using ChestTimers = ChestsWorld;

TEST_F(ChestTimers, TheOpenNowPriceIsAHalfHourASkipitUpToFiveThenThreeQuartersAboveThreeHours) {
    // 2700 s is 1.5 half hours and costs 2, 4500 s is 2.5 and also costs 2: a half rounds to the
    // even number. 10800 s would be 6 but is capped at 5. One second more switches to three
    // quarters, about 6.0006 * 0.75 = 4.5004, which rounds to 5. Zero, short and negative times
    // still cost 1.
    const struct {
        int left;
        int cost;
    } cases[] = {{900, 1},   {2700, 2},   {4500, 2},    {10800, 5}, {10801, 5},
                 {14400, 6}, {36000, 15}, {0, 1},       {60, 1},    {-900, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " s left");
        // Not started: the time left is the open time less the reductions.
        ChestData chest(LONGEST);
        chest.TimeReducing = 86400 - c.left;
        ASSERT_EQ(ChestsManager::GetOpenTime(chest), c.left);
        EXPECT_EQ(ChestsManager::GetOpenNowSkipitsCost(chest), c.cost);
    }
}

TEST_F(ChestTimers, AChestStartedBehindARunningOneWaitsForItAndCostsOnlyItsOwnTime) {
    ChestData* first = ChestsManager::AddNewChest(WOODEN);  // 3000 s
    // A chest that is not started adds nothing to the total, so this one starts at once.
    ChestsManager::StartOpen(*first, ChestsManager::GetTotalChestTimeLeft());
    EXPECT_EQ(first->OpenStartsAt, Now());
    EXPECT_FALSE(ChestsManager::IsChestReadyToStart());

    ChestData* second = ChestsManager::AddNewChest(SILVER);  // 7200 s
    ChestsManager::StartOpen(*second, ChestsManager::GetTotalChestTimeLeft());
    EXPECT_EQ(second->OpenStartsAt, Now() + 3000);
    EXPECT_EQ(ChestsManager::GetOpenTime(*second), 7200 + 3000);
    // Queued: priced by its own open time, not by the wait in front of it.
    EXPECT_EQ(ChestsManager::GetOpenNowSkipitsCost(*second), 4);
    EXPECT_EQ(ChestsManager::GetTotalChestTimeLeft(), 3000 + 10200);

    clock().Advance(3000);
    ChestsManager::UpdateChests();
    EXPECT_EQ(Slots()[0].ChestState, ChestState::Ready);
    EXPECT_EQ(Slots()[1].ChestState, ChestState::InProgress);
    EXPECT_EQ(ChestsManager::GetOpenTime(Slots()[1]), 7200);
}

TEST_F(ChestTimers, ANotStartedChestReportsItsReducedTimeEvenBelowZero) {
    ChestData* chest = ChestsManager::AddNewChest(FIRST);
    EXPECT_EQ(ChestsManager::GetOpenTime(*chest), 900);
    // 0 asks for the standard cut of 1800 s, which takes 900 to -900; the 100 below is taken as
    // seconds.
    ChestsManager::ReduceTime(*chest, 0);
    EXPECT_EQ(chest->TimeReducing, 1800);
    EXPECT_EQ(ChestsManager::GetOpenTime(*chest), -900);
    ChestsManager::ReduceTime(*chest, 100);
    EXPECT_EQ(ChestsManager::GetOpenTime(*chest), -1000);
    // Started, it never goes below zero.
    ChestsManager::StartOpen(*chest, 0);
    EXPECT_EQ(ChestsManager::GetOpenTime(*chest), 0);
}

TEST_F(ChestTimers, ACounterOfThreeChargesReloadsOneEvery600SecondsFromTheFirstSpend) {
    ChestsManager::RvTimer* timer = ChestsManager::ChestSpeedUpRvTimer();
    // Never filled before: it starts full.
    EXPECT_EQ(timer->GetAvailableRvCount(), 3);
    // -1 means nothing is reloading because the counter is full.
    EXPECT_EQ(timer->GetRvTimer(), -1);
    timer->RvShowed();
    clock().Advance(100);
    timer->RvShowed();
    EXPECT_EQ(timer->GetAvailableRvCount(), 1);
    // The second spend came 100 s later, yet the stamp stays at the first, so a charge returns at
    // 600 and not at 700.
    EXPECT_EQ(timer->GetLastRvShowTime(), Now());

    const struct {
        std::int64_t at;
        int count;
        std::int64_t timer;
    } steps[] = {{599, 1, 1}, {600, 2, 600}, {1199, 2, 1}, {1200, 3, -1}, {5000, 3, -1}};
    for (const auto& step : steps) {
        SCOPED_TRACE("t = " + std::to_string(step.at));
        clock().SetUnixSeconds(Now() + step.at);
        ChestsManager::UpdateChests();
        EXPECT_EQ(timer->GetAvailableRvCount(), step.count);
        EXPECT_EQ(timer->GetRvTimer(), step.timer);
    }
}

TEST_F(ChestTimers, AtMostOneChargeComesBackPerTick) {
    ChestsManager::RvTimer* timer = ChestsManager::SpellsOfferRvTimer();
    for (int i = 0; i < 3; ++i) timer->RvShowed();
    // Long enough for ten charges of 1200 s, yet an update gives back one: 1 after the first, 3
    // after the third.
    clock().Advance(10 * 1200);
    ChestsManager::UpdateChests();
    EXPECT_EQ(timer->GetAvailableRvCount(), 1);
    ChestsManager::UpdateChests();
    ChestsManager::UpdateChests();
    EXPECT_EQ(timer->GetAvailableRvCount(), 3);
}

TEST_F(ChestTimers, TheSpeedUpTipIsDueHalfTheDelayAfterAStartAndTheWholeDelayAfterASpeedUp) {
    ChestData* chest = ChestsManager::AddNewChest(SILVER);
    ChestsManager::StartOpen(*chest, 0);
    // With a delay of 600 the stamp is put 300 s in the past, so half the wait is already over.
    // The speed-up at +50 stamps the current time and starts the whole delay again.
    EXPECT_EQ(ChestsManager::GetLastSpeedUpTipShownAt(), Now() - TIP_DELAY / 2);
    clock().Advance(50);
    ChestsManager::ReduceTime(*chest, 0);
    EXPECT_EQ(ChestsManager::GetLastSpeedUpTipShownAt(), Now() + 50);
    EXPECT_EQ(ChestsManager::GetOpenTime(*chest), 7200 - 50 - 1800);
}

TEST_F(ChestTimers, AVipPlayerOpensTwoChestsAtOnce) {
    ChestsManager::StartOpen(*ChestsManager::AddNewChest(WOODEN), 0);
    EXPECT_FALSE(ChestsManager::IsChestReadyToStart());
    ShopStorage::Data().IsVIPActive = true;
    // One chest is still running, so this turns true because the limit has gone from one to two.
    EXPECT_TRUE(ChestsManager::IsChestReadyToStart());
    ChestsManager::StartOpen(*ChestsManager::AddNewChest(WOODEN), 0);
    EXPECT_FALSE(ChestsManager::IsChestReadyToStart());
}

TEST_F(ChestTimers, TheUpdaterRunsEverySecondOfRealTimeWhateverTheTimeScale) {
    GameObject::Create("TweensHost")->AddComponent<TweensHost>();
    ChestData* chest = ChestsManager::AddNewChest(FIRST);
    ChestsManager::StartOpen(*chest, 0);
    int ready = 0;
    GameEvents::OnChestReady->Subscribe(Handler<>::Closure(1, [&ready] { ++ready; }, "ready"));
    GameInit();
    GameInit();  // one updater however often the game starts
    World::SetFixedFrameDelta(0.25f);
    Time::SetTimeScale(0.0f);
    // The clock makes the chest due; the frames make the updater run. Three frames of 0.25 s are
    // 0.75 s, too short for a tick, and two more make 1.25 s. At scale 0 scaled time stands still,
    // so the tick has to count unscaled time.
    clock().Advance(900);
    World::StepFrames(3);
    EXPECT_EQ(ready, 0);
    World::StepFrames(2);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Slots()[0].ChestState, ChestState::Ready);
}

// The clock set back: device time changed while the game runs or while it
// was closed. The time already waited is kept, never lost or counted twice.
TEST_F(ChestTimers, AClockSetBackWhileRunningKeepsTheTimeLeftOfEveryTimer) {
    ChestData* chest = ChestsManager::AddNewChest(SILVER);
    ChestsManager::StartOpen(*chest, 0);
    ChestsManager::RvTimer* timer = ChestsManager::LoseBonusRvTimer();  // 3600 s a charge
    timer->RvShowed();
    clock().Advance(1000);
    // Lets the manager see the clock at +1000 before the jump, so there is a later time to compare
    // the earlier one with.
    ChestsManager::UpdateChests();
    const std::int64_t tipAge = Now() + 1000 - ChestsManager::GetLastSpeedUpTipShownAt();
    ASSERT_EQ(ChestsManager::GetOpenTime(Slots()[0]), 6200);

    clock().Advance(-50000);
    // Before the updater notices, the time left does not grow either.
    EXPECT_EQ(ChestsManager::GetOpenTime(Slots()[0]), 6200);
    ChestsManager::UpdateChests();
    EXPECT_EQ(ChestsManager::GetOpenTime(Slots()[0]), 6200);
    EXPECT_EQ(timer->GetRvTimer(), 3600 - 1000);
    // The clock stands at Now() - 49000 and the age was 1300 s, so the stamp must have moved from
    // Now() - 300 to Now() - 50300, back by the same 50000 s as the clock.
    EXPECT_EQ(Now() - 49000 - ChestsManager::GetLastSpeedUpTipShownAt(), tipAge);

    clock().Advance(200);
    ChestsManager::UpdateChests();
    EXPECT_EQ(ChestsManager::GetOpenTime(Slots()[0]), 6000);
    EXPECT_EQ(timer->GetRvTimer(), 3600 - 1200);
}

TEST_F(ChestTimers, AClockSetBackWhileTheGameWasClosedKeepsTheTimeWaited) {
    ChestData* chest = ChestsManager::AddNewChest(LONGEST);
    ChestsManager::StartOpen(*chest, 0);
    clock().Advance(4000);
    ChestsManager::UpdateChests();
    ASSERT_EQ(ChestsManager::GetOpenTime(Slots()[0]), 86400 - 4000);

    Restart(true);
    // Three days back puts the clock before the chest's saved start, so plain subtraction would
    // give far more than the 82400 s left.
    clock().Advance(-3 * 86400);
    GameInit();
    EXPECT_EQ(ChestsManager::GetOpenTime(Slots()[0]), 86400 - 4000);
    EXPECT_EQ(Slots()[0].ChestState, ChestState::InProgress);
    clock().Advance(86400 - 4000);
    ChestsManager::UpdateChests();
    EXPECT_EQ(Slots()[0].ChestState, ChestState::Ready);
}

TEST_F(ChestTimers, ASaveWrittenBeforeTheClockWasRememberedStillLoads) {
    // Empties the save queue before the file is written by hand. Restart(false) writes nothing
    // after it, so this text is what loads.
    Storages::WriteSaveQueue();
    std::ofstream(saveDir() / "ChestsStorage.json")
        << R"({"CurrentChestsWinStreak": 1, "ChestDatas": [{"ChestState": 3, "OpenStartsAt": )" << Now() - 100
        << R"(, "TimeReducing": 0, "SettingsIndex": 1}]})";
    Restart(false);
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Save().LastSeenTime, 0);
    // Settings index 1 is the wooden chest: 3000 s less the 100 s since its start. A last seen
    // time of 0 must not count as a clock change.
    EXPECT_EQ(ChestsManager::GetOpenTime(Slots()[0]), 2900);
    GameInit();
    EXPECT_EQ(Save().LastSeenTime, Now());
    EXPECT_EQ(ChestsManager::GetCupsWinStreak(), 1);
}

}  // namespace
