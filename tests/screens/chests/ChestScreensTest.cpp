// The menu's chest slots and the chest details popup, driven through their
// buttons against the chests manager's rules.
#include "tests/screens/chests/ChestScreensFixture.h"

#include "battle/screens/finish/RvTimer.h"

#include <gtest/gtest.h>

namespace Vantu::Testing {
namespace {

using Managers::ChestsManager;
using Managers::ChestState;

// Checks the chest slots and the details popup by filling the chests save, building the views over
// it and pressing buttons. Tests reach the popup either by pressing a slot from ShowSlots or by
// calling Init on it with a stored chest, then compare the widgets with the saved data. Chests,
// skipits and ad charges are shared between the save and the fixture, so a test sets them before
// it opens the view that reads them. Remaining times are compared to the exact second, so stepping
// the clock between setup and check changes the expected values.
class ChestScreens : public ChestScreensFixture {
protected:
    void SetUp() override {
        ChestScreensFixture::SetUp();
        // GTEST_SKIP inside SetUp also keeps the test body from running, so the tests can use the
        // manager without checking for it.
        if (!ManagerBuilt()) GTEST_SKIP() << "the chests manager keeps chests off";
    }

    UI::ChestItemsList* ShowSlots() {
        GameObject* object = Instantiate(Resources::Load<GameObject>("UI/TestChestSlots"), canvas->transform());
        return object->GetComponent<UI::ChestItemsList>();
    }
    static bool Active(UI::ChestItem* slot, const std::string& look) {
        return slot->transform()->Find(look)->gameObject()->activeSelf();
    }
    static std::string SlotText(UI::ChestItem* slot, const std::string& path) {
        return TextOf(slot->transform()->Find(path)->gameObject());
    }
    /// Presses the slot's button, as a tap does.
    static void PressSlot(UI::ChestItem* slot) { slot->GetButton()->onClick.Invoke(); }
};

TEST_F(ChestScreens, SlotsShowEachChestByItsStateAndTheStreakInTheFirstFreeSlot) {
    // The third argument is how many seconds ago the opening started. 100 leaves 10800 - 100 =
    // 10700 s, while -3000 puts the start 3000 s ahead, which the slot shows as queued although
    // the state is InProgress.
    AddChest(LONG_CHEST, ChestState::InProgress, 100);    // running: 10700 s left
    AddChest(SHORT_CHEST, ChestState::InProgress, -3000);  // behind another chest's timer
    ChestsStorage::Data().CurrentChestsWinStreak = 1;
    UI::ChestItemsList* list = ShowSlots();
    ASSERT_EQ(list->ItemsCount(), 3);

    UI::ChestItem* running = list->GetItem(0);
    EXPECT_TRUE(Active(running, "InProgress"));
    // 10700 s is 2 h (7200), 58 min (3480) and 20 s.
    EXPECT_EQ(SlotText(running, "InProgress/Time"), "02:58:20");
    EXPECT_EQ(SlotText(running, "InProgress/Pack"), "Wooden chest");
    // The price is asked from the manager instead of written out, so a change of rate does not
    // break this check.
    EXPECT_EQ(SlotText(running, "InProgress/Cost"), std::to_string(ChestsManager::GetOpenNowSkipitsCost(
                                                        ChestsStorage::Data().ChestDatas[0])));
    EXPECT_EQ(SlotText(list->GetItem(1), "InProgress/Time"), "queued");
    EXPECT_TRUE(Active(list->GetItem(2), "Streak"));
    EXPECT_EQ(SlotText(list->GetItem(2), "Streak/Progress"), "1/2");

    // The running timer moves with the game clock.
    clock().Advance(10.0);
    World::Step();
    EXPECT_EQ(SlotText(running, "InProgress/Time"), "02:58:10");
}

TEST_F(ChestScreens, SlotLooksByState) {
    struct Case {
        ChestState state;
        const char* look;
        const char* timePrefix;  // a waiting chest shows its whole time in its largest unit
    };
    // A New chest shares the InQueue look but prints the full clock, 10800 s as 03:00:00, while a
    // queued one prints 3 and a unit. Ready has no time to check, hence the empty prefix.
    for (const Case& c : {Case{ChestState::New, "InQueue", "03:00:00"}, Case{ChestState::InQueue, "InQueue", "3 "},
                          Case{ChestState::Ready, "Ready", ""}}) {
        ChestsStorage::Data().ChestDatas.clear();
        AddChest(LONG_CHEST, c.state, 20000);
        UI::ChestItemsList* list = ShowSlots();
        UI::ChestItem* slot = list->GetItem(0);
        // Walks all five looks, so a second look left on fails just as the right one left off
        // does.
        for (const char* look : {"Empty", "Streak", "InQueue", "InProgress", "Ready"}) {
            EXPECT_EQ(Active(slot, look), std::string(look) == c.look) << look << " for state " << int(c.state);
        }
        if (*c.timePrefix != '\0') {
            // With position 0, rfind can match only at the start, so this is a starts-with test
            // and leaves the wording of the unit free.
            EXPECT_EQ(SlotText(slot, "InQueue/Time").rfind(c.timePrefix, 0), 0u);
        }
        EXPECT_TRUE(Active(list->GetItem(1), "Streak"));
        EXPECT_TRUE(Active(list->GetItem(2), "Empty"));
        EXPECT_FALSE(list->GetItem(2)->GetButton()->IsInteractable());
        // The next pass instantiates another list under the same canvas, so this one is switched
        // off first.
        list->gameObject()->SetActive(false);
    }
}

TEST_F(ChestScreens, ANewChestSettlesIntoTheQueueOnce) {
    AddChest(SHORT_CHEST, ChestState::New);
    int appeared = 0;
    // The closure captures the local counter by reference, so it must come off the event before
    // this function returns. The handler is kept in a variable for that removal.
    const Handler<> count = Handler<>::Closure(1, [&appeared] { ++appeared; }, "count");
    GameEvents::OnNewChestAppeared = GameEvents::OnNewChestAppeared + count;
    UI::ChestItemsList* list = ShowSlots();
    // The change of state is delayed: at 0.1 s the chest is still New, and by 0.3 s in total it is
    // queued.
    StepSeconds(0.1f);
    EXPECT_EQ(ChestsStorage::Data().ChestDatas[0].ChestState, ChestState::New);
    StepSeconds(0.2f);
    EXPECT_EQ(ChestsStorage::Data().ChestDatas[0].ChestState, ChestState::InQueue);
    // Rebuilding the list and waiting 0.5 s, longer than the first settling took, gives a second
    // announcement time to show up.
    list->CreateList();
    StepSeconds(0.5f);
    EXPECT_EQ(appeared, 1);
    // The checks above are EXPECTs, which do not leave the function on failure, so this removal is
    // reached in a failing run too.
    GameEvents::OnNewChestAppeared = GameEvents::OnNewChestAppeared - count;
}

TEST_F(ChestScreens, AWaitingChestOffersNoStartWhileAnotherOpens) {
    AddChest(LONG_CHEST, ChestState::InProgress, 7800);  // 3000 s left
    AddChest(SHORT_CHEST, ChestState::InQueue);
    UI::ChestItemsList* list = ShowSlots();
    PressSlot(list->GetItem(1));
    ASSERT_TRUE(Details()->gameObject()->activeSelf());
    EXPECT_FALSE(InDetails("Start")->activeSelf());
    EXPECT_TRUE(InDetails("Another")->activeSelf());
    // Charges left: the ad speed-up is offered instead.
    EXPECT_TRUE(InDetails("Ads")->activeSelf());
    EXPECT_FALSE(InDetails("OpenNow")->activeSelf());
}

TEST_F(ChestScreens, StartButtonStartsTheChestAndCloses) {
    AddChest(SHORT_CHEST, ChestState::New);
    UI::ChestItemsList* list = ShowSlots();
    PressSlot(list->GetItem(0));
    ASSERT_TRUE(InDetails("Start")->activeSelf());
    Press("Start");
    const Managers::ChestData& chest = ChestsStorage::Data().ChestDatas[0];
    EXPECT_EQ(chest.ChestState, ChestState::InProgress);
    // Nothing steps the clock between the press and this check, so the start equals Now exactly
    // and the slot below shows the full 900 s as 00:15:00.
    EXPECT_EQ(chest.OpenStartsAt, Now());
    EXPECT_FALSE(Details()->gameObject()->activeSelf());
    // The list heard the start and shows the running timer.
    EXPECT_EQ(SlotText(list->GetItem(0), "InProgress/Time"), "00:15:00");
}

TEST_F(ChestScreens, OpenNowPaysSkipitsMovesTheWaitingChestUpAndCollectsOnce) {
    AddChest(SHORT_CHEST, ChestState::InProgress, 0);     // 900 s left: costs 1
    AddChest(LONG_CHEST, ChestState::InProgress, -900);  // starts when the first ends
    wallet.skipits = 5;
    UI::ChestItemsList* list = ShowSlots();
    PressSlot(list->GetItem(0));
    ASSERT_TRUE(InDetails("OpenNow")->activeSelf() || InDetails("Ads")->activeSelf());
    Press("OpenNow/Button");

    EXPECT_EQ(Skipits(), 4);
    EXPECT_EQ(opened, 1);
    // Asserted, not just expected, because the next check reads index 0.
    ASSERT_EQ(ChestsStorage::Data().ChestDatas.size(), 1u);
    // The waiting chest now runs from now in full.
    EXPECT_EQ(ChestsManager::GetOpenTime(ChestsStorage::Data().ChestDatas[0]), 10800);
    EXPECT_EQ(packsOpened, 1);
    EXPECT_FALSE(Details()->gameObject()->activeSelf());

    // Index 0 now holds the chest that was waiting, so a button still acting on that place would
    // pay for and open the wrong one.
    Press("OpenNow/Button");
    EXPECT_EQ(Skipits(), 4);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(packsOpened, 1);
    EXPECT_EQ(ChestsStorage::Data().ChestDatas.size(), 1u);
}

TEST_F(ChestScreens, OpenNowWithoutEnoughSkipitsShowsTheHintAndSpendsNothing) {
    AddChest(LONG_CHEST, ChestState::InProgress, 0);
    // One skipit is below the price of a full 10800 s chest, so the purchase is refused and both
    // the balance and the chest stay.
    wallet.skipits = 1;
    ShowSlots();
    ui.ShowPopup<UI::ChestDetailsUI>()->Init(&ChestsStorage::Data().ChestDatas[0]);
    Press("OpenNow/Button");
    EXPECT_EQ(ui.infoShows, 1);
    EXPECT_EQ(ui.loadscreenShows, 1);
    EXPECT_EQ(Skipits(), 1);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(ChestsStorage::Data().ChestDatas.size(), 1u);
}

TEST_F(ChestScreens, AReadyChestIsCollectedOnceWhenThePopupOpens) {
    AddChest(LONG_CHEST, ChestState::Ready, 20000);
    AddChest(SHORT_CHEST, ChestState::New);
    UI::ChestItemsList* list = ShowSlots();
    UI::ChestItem* slot = list->GetItem(0);
    // For a ready chest the slot press is enough: the popup collects while it is being set up and
    // is closed again when the press returns.
    PressSlot(slot);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(ChestsStorage::Data().ChestDatas.size(), 1u);
    EXPECT_EQ(ChestsStorage::Data().ChestDatas[0].SettingsIndex, SHORT_CHEST);
    EXPECT_EQ(packsOpened, 1);
    EXPECT_FALSE(Details()->gameObject()->activeSelf());

    // The popup set up again for the opened chest pays nothing more.
    Managers::ChestData stale(LONG_CHEST);
    stale.ChestState = ChestState::Ready;
    // The stale chest is a local object outside the stored list. The size check below also shows
    // that the short chest was not removed in its place.
    ui.ShowPopup<UI::ChestDetailsUI>()->Init(&stale);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(packsOpened, 1);
    EXPECT_EQ(ChestsStorage::Data().ChestDatas.size(), 1u);
}

TEST_F(ChestScreens, OneSkipitTakesHalfAnHourOffOrFinishesTheChest) {
    AddChest(LONG_CHEST, ChestState::InProgress, 0);
    // The pair is the charges left and the time of the last show. A show just now leaves the whole
    // wait of 600 s ahead, which the counter prints as 10:00.
    ChestsStorage::Data().ChestSpeedUpRvTimer = {0, Now()};  // no ad charge left
    wallet.skipits = 2;
    ShowSlots();
    ui.ShowPopup<UI::ChestDetailsUI>()->Init(&ChestsStorage::Data().ChestDatas[0]);
    EXPECT_TRUE(InDetails("Ads/OneSkipit")->activeSelf());
    EXPECT_FALSE(InDetails("Ads/Ad")->activeSelf());
    EXPECT_EQ(TextOf(InDetails("Ads/Counter")), "10:00");
    Press("Ads/OneSkipit");
    EXPECT_EQ(Skipits(), 1);
    EXPECT_EQ(ChestsManager::GetOpenTime(ChestsStorage::Data().ChestDatas[0]), 10800 - 1800);
    EXPECT_EQ(opened, 0);

    // Replaces the 1800 s taken off by the first press: 10800 - 9800 leaves 1000 s. That is less
    // than the 1800 s one skipit removes, so the second press finishes the chest.
    ChestsStorage::Data().ChestDatas[0].TimeReducing = 10800 - 1000;  // 1000 s left
    Press("Ads/OneSkipit");
    EXPECT_EQ(Skipits(), 0);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(ChestsStorage::Data().ChestDatas.empty());
}

TEST_F(ChestScreens, AWatchedAdTakesHalfAnHourOffThenCountsACharge) {
    AddChest(LONG_CHEST, ChestState::InProgress, 0);
    ShowSlots();
    ui.ShowPopup<UI::ChestDetailsUI>()->Init(&ChestsStorage::Data().ChestDatas[0]);
    ASSERT_TRUE(InDetails("Ads/Ad")->activeInHierarchy());
    EXPECT_EQ(TextOf(InDetails("Ads/Counter")), "3/3");

    // The tap only starts the ad. The outcome arrives with ads.Close, whose argument says whether
    // it was watched to the end.
    ASSERT_TRUE(input.TapElement("Canvas/Details/Ads/Ad"));
    ads.Close(false);  // not watched to the end: nothing changes
    EXPECT_EQ(ChestsManager::GetOpenTime(ChestsStorage::Data().ChestDatas[0]), 10800);
    EXPECT_EQ(ChestsManager::ChestSpeedUpRvTimer()->GetAvailableRvCount(), 3);

    ASSERT_TRUE(input.TapElement("Canvas/Details/Ads/Ad"));
    ads.Close(true);
    EXPECT_EQ(ChestsManager::GetOpenTime(ChestsStorage::Data().ChestDatas[0]), 10800 - 1800);
    EXPECT_EQ(ChestsManager::ChestSpeedUpRvTimer()->GetAvailableRvCount(), 2);
    EXPECT_EQ(TextOf(InDetails("Ads/Counter")), "2/3");
}

TEST_F(ChestScreens, FinishingAWaitingChestByAdLeavesTheOpeningChestRunning) {
    AddChest(LONG_CHEST, ChestState::InProgress, 4000);  // 6800 s left
    AddChest(SHORT_CHEST, ChestState::InQueue);          // 900 s: one speed-up finishes it
    ShowSlots();
    // The popup gets the second chest while the one at index 0 is opening. The ad's 1800 s exceed
    // its 900 s, so it is collected without having been started.
    ui.ShowPopup<UI::ChestDetailsUI>()->Init(&ChestsStorage::Data().ChestDatas[1]);
    ASSERT_TRUE(InDetails("Ads/Ad")->activeInHierarchy());
    ASSERT_TRUE(input.TapElement("Canvas/Details/Ads/Ad"));
    ads.Close(true);

    EXPECT_EQ(opened, 1);
    ASSERT_EQ(ChestsStorage::Data().ChestDatas.size(), 1u);
    // Restarting the openings would have put the running chest back to its full time.
    EXPECT_EQ(ChestsManager::GetOpenTime(ChestsStorage::Data().ChestDatas[0]), 6800);
}

TEST_F(ChestScreens, RvTimerShowsChargesOrTheWaitForTheNext) {
    struct Case {
        int available;
        std::int64_t lastShowAgo;
        const char* expected;
    };
    // Three charges, one back every 3725 s: an hour and more shows minutes and seconds only.
    for (const Case& c : {Case{2, 0, "2/3"}, Case{0, 0, "02:05"}, Case{0, 3725 - 59, "00:59"}}) {
        // 3725 s is 1 h 2 min 5 s and prints as 02:05, without the hour; a last show 3666 s ago
        // leaves 59 s. The counter takes the address of the save, so the save is declared first
        // and outlives it.
        ChestsStorage::RvTimerSave save{c.available, Now() - c.lastShowAgo};
        ChestsManager::RvTimer counter(&save, 3, 3725);
        EXPECT_EQ(UI::RvTimer::FormatCounter(counter), c.expected);
    }
}

}  // namespace
}  // namespace Vantu::Testing
