/*
 * Exercises the flow logic the counters share: how many icons fly, when they launch, what number
 * shows as they land, and which count remains. While a flow runs, its landed share appears only in
 * ShownCount; Count takes the whole amount when the flow completes. Tests start flows with
 * AnimatedWalletFlow, step frames, and compare what the callbacks collected in a FlowRecord.
 * Clearing, hiding or deactivating a counter ends its flows within the call, without waiting for a
 * frame, and a clear then replaces the count with the wallet's amount.
 */
#include "tests/ui/widgets/counters/CountersFixture.h"

#include "core/util/ExtensionMethods.h"
#include "ui/widgets/counters/WalletMasters.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using UI::WalletMaster;
using FlowType = UI::WalletMaster::FlowType;

namespace {

/// What one flow reported: the shown number at each landing, its progress
/// values, and the count when its completion ran.
struct FlowRecord {
    // One entry per progress callback, in landing order. The numbers are totals, so they include
    // the settled count and the landed shares of other flows on the same counter.
    std::vector<int> shown;
    std::vector<float> progress;
    int completions = 0;
    // Read inside the callback, so it proves that the amount was already stored when completion
    // ran, not merely by the end of the test.
    int countAtCompletion = 0;

    // The returned callbacks hold raw pointers to this record and the counter. Both have to stay
    // alive and in place until the flow has ended or been cleared.
    WalletMaster::Callback Done(WalletMaster* counter) {
        return [this, counter] {
            ++completions;
            countAtCompletion = counter->Count();
        };
    }
    WalletMaster::ProgressCallback Progress(WalletMaster* counter) {
        return [this, counter](float x) {
            // ShownCount is read during the callback, so the landing must be counted before
            // progress is reported.
            progress.push_back(x);
            shown.push_back(counter->ShownCount());
        };
    }
};

class WalletMasterTest : public CountersFixture {};

// A plain TEST is enough because IconsCount is static and needs neither a world nor a counter.
TEST(WalletMasterIcons, TheCallerOrTheDividerChoosesBetweenOneAndFiftyIcons) {
    struct Case {
        int count, particleCount, divider, icons;
    };
    // Without a particle count, the size of the amount is divided by the divider and held between
    // 1 and 50: 12 / 5 gives 2, 1000 / 5 = 200 gives 50. A non-zero particle count wins by its
    // magnitude, so -10 means 10. A divider of zero yields one icon. The INT_MIN rows matter
    // because its absolute value, and its quotient by -1, don't fit in an int.
    for (const Case& c : {Case{1000, 0, 5, 50}, Case{-1000, 0, 5, 50}, Case{7, 0, 5, 1}, Case{0, 0, 5, 1},
                          Case{5, -10, 5, 10}, Case{100, 0, 0, 1}, Case{12, 0, 5, 2}, Case{10, 200, 5, 50},
                          Case{INT_MIN, 0, 5, 50}, Case{100, INT_MIN, 5, 50}, Case{INT_MIN, 0, -1, 50}}) {
        SCOPED_TRACE(std::to_string(c.count) + " / " + std::to_string(c.particleCount));
        EXPECT_EQ(WalletMaster::IconsCount(c.count, c.particleCount, c.divider), c.icons);
    }
}

TEST_F(WalletMasterTest, AThousandCoinsFlyAsFiftyIconsClimbingInTwentiesToTheExactTotal) {
    auto* coins = MakeCounter<UI::WalletMasterCoins>();
    coins->UpdateCount(100);
    FlowRecord flow;
    // No icon count is passed, so the counter chooses fifty; 1000 / 50 makes each landing worth
    // 20, climbing 120, 140 and so on to 1,100.
    coins->AnimatedWalletFlow(1000, Vector2{0, 0}, FlowType::In, flow.Done(coins), 0.0f, flow.Progress(coins));

    ASSERT_TRUE(StepUntil([&] { return flow.completions > 0; }));
    // Fatal on purpose: the progress list is filled alongside this one, and calling back() on an
    // empty vector is undefined.
    ASSERT_EQ(flow.shown.size(), 50u);
    for (std::size_t i = 0; i < flow.shown.size(); ++i) EXPECT_EQ(flow.shown[i], 100 + 20 * static_cast<int>(i + 1));
    EXPECT_FLOAT_EQ(flow.progress.back(), 1.0f);
    EXPECT_EQ(flow.countAtCompletion, 1100);
    EXPECT_EQ(coins->Count(), 1100);
    EXPECT_EQ(Label(coins), "1,100");
    EXPECT_EQ(coins->RunningFlowsCount(), 0);
}

TEST_F(WalletMasterTest, SharesRoundHalfToEvenAndTheLastLandingStoresTheWholeAmount) {
    struct Case {
        int amount, particleCount;
        FlowType direction;
        std::vector<int> shares;
    };
    // 2^24 + more: single precision cannot hold it, the total must still be exact.
    const int big = 20'000'001;
    // Shares are running totals, each rounded from the whole amount: 5 in 3 gives 1.67, 3.33 and
    // 5, shown as 2, 3, 5. Outward flows mirror this below zero without stopping at it. The large
    // amount is odd and above 2^24, where a float holds only even integers, so its last landing
    // must use the integer itself. A zero amount still lands once and completes.
    const std::vector<Case> cases{
        {5, 3, FlowType::In, {2, 3, 5}},
        {5, 3, FlowType::Out, {-2, -3, -5}},
        {big, 3, FlowType::In,
         {ExtensionMethods::RoundToInt(big * (1.0f / 3.0f)), ExtensionMethods::RoundToInt(big * (2.0f / 3.0f)), big}},
        {7, 0, FlowType::In, {7}},
        {0, 0, FlowType::In, {0}},
        {100, -10, FlowType::In, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " in " + std::to_string(c.particleCount));
        auto* counter = MakeCounter<UI::WalletMasterSkipits>();
        FlowRecord flow;
        counter->AnimatedWalletFlow(c.amount, Vector2{0, 0}, c.direction, flow.Done(counter), 0.0f,
                                    flow.Progress(counter), c.particleCount);
        ASSERT_TRUE(StepUntil([&] { return flow.completions > 0; }));
        EXPECT_EQ(flow.shown, c.shares);
        EXPECT_EQ(counter->Count(), c.shares.back());
        EXPECT_EQ(flow.completions, 1);
        Object::DestroyImmediate(counter->gameObject());
    }
}

TEST_F(WalletMasterTest, LaunchesTheFirstIconAloneThenEveryNthWaitsAFrame) {
    struct Case {
        const char* name;
        int delay;
        std::vector<int> takenPerFrame;
    };
    // The first icon leaves within the call, then each frame releases as many as the delay says: a
    // delay of 3 gives 1, 4, 7, 10. Zero means no waiting, so the other 19 leave together in the
    // next frame.
    for (const Case& c : {Case{"1", 1, {1, 2, 3, 4}}, Case{"2", 2, {1, 3, 5, 7}}, Case{"3", 3, {1, 4, 7, 10}},
                          Case{"0", 0, {1, 20, 20, 20}}}) {
        SCOPED_TRACE(c.name);
        auto* counter = MakeCounter<UI::WalletMasterSkipits>();
        counter->SetEveryNElementsDelay(c.delay);
        counter->AnimatedWalletFlow(100, Vector2{0, 0}, FlowType::In, {}, 0.0f, {}, 20);
        std::vector<int> taken{Taken<UI::SkipitToBarUI>()};
        // Taken counts icons in the air, so it climbs cleanly only while none has landed; three
        // frames stay well within the 0.2 second flight.
        for (int frame = 1; frame < 4; ++frame) {
            World::Step();
            taken.push_back(Taken<UI::SkipitToBarUI>());
        }
        EXPECT_EQ(taken, c.takenPerFrame);
        // Sends this case's icons back to the pool, since the next case counts from zero.
        counter->ClearFlyWallet();
        EXPECT_EQ(Taken<UI::SkipitToBarUI>(), 0);
    }
}

TEST_F(WalletMasterTest, CoinsLaunchOutwardFlowsInTwosAndInwardFlowsInThrees) {
    auto* coins = MakeCounter<UI::WalletMasterCoins>();
    // Coins set their own rhythm by direction, with no call to SetEveryNElementsDelay: after one
    // frame 1 + 2 icons are out for Out, 1 + 3 for In.
    for (auto [direction, perFrame] : {std::pair{FlowType::Out, 2}, std::pair{FlowType::In, 3}}) {
        SCOPED_TRACE(perFrame);
        coins->AnimatedWalletFlow(100, Vector2{0, 0}, direction, {}, 0.0f, {}, 20);
        EXPECT_EQ(Taken<UI::CoinToBarUI>(), 1);
        World::Step();
        EXPECT_EQ(Taken<UI::CoinToBarUI>(), 1 + perFrame);
        coins->ClearFlyWallet();
    }
}

TEST_F(WalletMasterTest, TwoFlowsAtOnceShowBothSharesAndEachAddsItsOwnTotal) {
    auto* counter = MakeCounter<UI::WalletMasterSkipits>();
    counter->UpdateCount(1000);
    int shareA = 0;
    int shareB = 0;
    bool endedA = false;
    bool endedB = false;
    // Landed shares are counted once: in their flow while it runs, in Count after.
    auto landed = [&](int& share, int amount, float x) {
        // Mirrors the counter's own rule: a rounded share on the way, the exact amount at the last
        // landing. With one icon of each flow landed, the shares are 50 and 100 and the counter
        // shows 1150.
        share = x >= 1.0f ? amount : ExtensionMethods::RoundToInt(amount * x);
        EXPECT_EQ(counter->ShownCount(), 1000 + shareA + shareB);
    };
    counter->AnimatedWalletFlow(
        100, Vector2{0, 0}, FlowType::In,
        [&] {
            endedA = true;
            // Count holds finished flows only. If this one ends first it must read 1100, however
            // many of the other flow's icons have landed.
            EXPECT_EQ(counter->Count(), 1100 + (endedB ? 300 : 0));
        },
        0.0f, [&](float x) { landed(shareA, 100, x); }, 2);
    counter->AnimatedWalletFlow(
        300, Vector2{400, 0}, FlowType::In,
        [&] {
            endedB = true;
            EXPECT_EQ(counter->Count(), 1300 + (endedA ? 100 : 0));
        },
        0.0f, [&](float x) { landed(shareB, 300, x); }, 3);
    // Starting a second flow neither replaces nor finishes the first.
    EXPECT_EQ(counter->RunningFlowsCount(), 2);

    ASSERT_TRUE(StepUntil([&] { return endedA && endedB; }));
    EXPECT_EQ(counter->Count(), 1400);
    EXPECT_EQ(Label(counter), "1,400");
}

TEST_F(WalletMasterTest, AFlowPastTheLargestIntStopsThere) {
    auto* counter = MakeCounter<UI::WalletMasterSkipits>();
    // Only 647 below INT_MAX, so the shares of 250, 500, 750 and 1000 pass the limit at the third
    // landing; the sum has to stop there instead of wrapping to a negative number.
    counter->UpdateCount(2'147'483'000);
    bool done = false;
    counter->AnimatedWalletFlow(1000, Vector2{0, 0}, FlowType::In, [&] { done = true; }, 0.0f, {}, 4);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(counter->Count(), INT_MAX);
    EXPECT_EQ(Label(counter), "2,147,483,647");
}

TEST_F(WalletMasterTest, ClearingEndsEveryFlowAtOnceAndReadsTheWallet) {
    auto* counter = MakeCounter<UI::WalletMasterSkipits>();
    counter->UpdateCount(50);
    // Chosen to differ from 50 + 100 - 30 = 120, so the final count shows whether it came from the
    // wallet or from adding up the flows.
    wallet.amounts[WalletType::Skipit] = 777;
    FlowRecord first;
    FlowRecord second;
    counter->AnimatedWalletFlow(100, Vector2{0, 0}, FlowType::In, first.Done(counter), 0.0f, first.Progress(counter), 5);
    counter->AnimatedWalletFlow(30, Vector2{0, 0}, FlowType::Out, second.Done(counter), 0.0f,
                                second.Progress(counter), 5);
    World::StepFrames(2);
    // Confirms that icons really are in the air; otherwise the later check for zero would prove
    // nothing.
    ASSERT_GT(Taken<UI::SkipitToBarUI>(), 0);

    counter->ClearFlyWallet();
    // Nothing had landed after two frames, so the single 1.0 is the report made by the clear
    // itself.
    EXPECT_EQ(first.progress, std::vector<float>{1.0f});
    EXPECT_EQ(second.progress, std::vector<float>{1.0f});
    EXPECT_EQ(first.completions, 1);
    EXPECT_EQ(second.completions, 1);
    EXPECT_EQ(Taken<UI::SkipitToBarUI>(), 0);
    EXPECT_EQ(counter->RunningFlowsCount(), 0);
    EXPECT_EQ(counter->Count(), 777);
    EXPECT_EQ(Label(counter), "777");

    // Nothing of the cleared flows comes back later.
    World::StepFrames(120);
    EXPECT_EQ(first.completions, 1);
    EXPECT_EQ(counter->Count(), 777);
}

TEST_F(WalletMasterTest, HidingOrDisablingTheCounterEndsItsFlows) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "Hide" : "deactivated");
        auto* counter = MakeCounter<UI::WalletMasterSkipits>();
        FlowRecord flow;
        counter->AnimatedWalletFlow(100, Vector2{0, 0}, FlowType::In, flow.Done(counter), 0.0f, {}, 5);
        if (hide) {
            counter->Hide();
        } else {
            // Deactivating the object bypasses Hide, so the flow has to end through the counter's
            // reaction to being disabled. Neither branch steps a frame before the checks.
            counter->gameObject()->SetActive(false);
        }
        EXPECT_FALSE(counter->gameObject()->activeSelf());
        EXPECT_EQ(flow.completions, 1);
        EXPECT_EQ(Taken<UI::SkipitToBarUI>(), 0);
        Object::DestroyImmediate(counter->gameObject());
    }
}

TEST_F(WalletMasterTest, ClearingOneCounterDoesNotStrandAnotherCounterOfTheSameCurrency) {
    auto* first = MakeCounter<UI::WalletMasterCoins>("First");
    auto* second = MakeCounter<UI::WalletMasterCoins>("Second");
    wallet.amounts[WalletType::Coins] = 40;
    second->UpdateCount(1000);
    FlowRecord cleared;
    FlowRecord kept;
    first->AnimatedWalletFlow(200, Vector2{0, 0}, FlowType::In, cleared.Done(first), 0.0f, {}, 6);
    second->AnimatedWalletFlow(300, Vector2{0, 0}, FlowType::In, kept.Done(second), 0.0f, kept.Progress(second), 6);
    // Inward coins launch in threes after the first, so six icons are all out by now: 1, then 4,
    // then 6.
    World::StepFrames(2);  // both flows have icons in the air

    // Every coin icon goes back, the second counter's too.
    first->ClearFlyWallet();
    EXPECT_EQ(Taken<UI::CoinToBarUI>(), 0);
    EXPECT_EQ(cleared.completions, 1);

    // The second flow must finish although its icons were taken away: each still counts as a
    // landing, giving six reports and 1000 + 300.
    ASSERT_TRUE(StepUntil([&] { return kept.completions > 0; }));
    EXPECT_EQ(kept.countAtCompletion, 1300);
    EXPECT_EQ(second->Count(), 1300);
    EXPECT_EQ(kept.shown.size(), 6u);
    // The first counter's own icons reported too, for a flow that was over.
    EXPECT_EQ(first->Count(), 40);
    // A late report from the first counter's icons must not complete its flow again or add 200 to
    // the 40 read from the wallet.
    EXPECT_EQ(cleared.completions, 1);
}

TEST_F(WalletMasterTest, AFlowOnAHiddenCounterAddsItsAmountAtOnce) {
    GameObject* panel = UITestScene::MakeElement(canvas->transform(), "Panel", {0, 0, 10, 10});
    auto* counter = MakeCounter<UI::WalletMasterSkipits>();
    counter->transform()->SetParent(panel->transform(), false);
    // The counter's own active flag stays on; it is hidden only through its parent, which the flow
    // has to notice.
    panel->SetActive(false);
    FlowRecord flow;
    // No icon is launched and no frame is stepped: progress, completion and the new count are all
    // in place when the call returns.
    counter->AnimatedWalletFlow(25, Vector2{0, 0}, FlowType::In, flow.Done(counter), 0.0f, flow.Progress(counter));
    EXPECT_EQ(flow.completions, 1);
    EXPECT_EQ(flow.progress, std::vector<float>{1.0f});
    EXPECT_EQ(counter->Count(), 25);
    EXPECT_EQ(Taken<UI::SkipitToBarUI>(), 0);
}

TEST_F(WalletMasterTest, AFlowBringsTheCountersPanelToTheFront) {
    GameObject* panel = UITestScene::MakeElement(canvas->transform(), "Panel", {0, 0, 10, 10});
    panel->AddComponent<UI::PanelUI>();
    UITestScene::MakeElement(canvas->transform(), "Above", {0, 0, 10, 10});
    // Puts a level between counter and panel, so the search for the panel has to go past the
    // direct parent.
    GameObject* holder = UITestScene::MakeElement(panel->transform(), "Holder", {0, 0, 10, 10});
    auto* counter = MakeCounter<UI::WalletMasterSkipits>("Counter", holder->transform());
    counter->AnimatedWalletFlow(5, Vector2{0, 0}, FlowType::In, {}, 0.0f, {}, 1);
    // The last child is drawn on top. The panel has to move past "Above" and also past the flights
    // object that MakeCounter adds to the canvas after it.
    EXPECT_EQ(canvas->transform()->GetChild(canvas->transform()->childCount() - 1), panel->transform());
}

}  // namespace
