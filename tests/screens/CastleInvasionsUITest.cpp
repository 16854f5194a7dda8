/*
 * Plays batches of raids through the raids screen and checks, just before and just after each
 * expected change, how many raiders stand, how many bricks are spent, which buttons show and what
 * state the raids are in. Each test saves its batch first and then opens the menu, whose castle
 * sequence brings up the raids screen; the last test shows the screen directly instead. Times
 * count from the moment the screen showed, so they do not depend on how long the menu took.
 */
#include "tests/screens/CastleInvasionsWorld.h"

#include <gtest/gtest.h>

namespace Vantu::Testing {
namespace {

using CastleInvasionsUITest = CastleInvasionsWorld;

TEST_F(CastleInvasionsUITest, NewRaidsArePresentedASecondApartThenTheNextButtonShows) {
    SetBatch({Raid(7, InvadeResult::Failed, 0), Raid(8, InvadeResult::Succeeded, 80), Raid(9, InvadeResult::Failed, 0)});
    ASSERT_TRUE(OpenMenuOnRaids());
    EXPECT_EQ(Entities::InvasionPresentationsContainer::CAMERA_ACTIVE_PRIORITY, raiders()->CameraPriority());
    EXPECT_FALSE(Shown(nextButton()));

    // The times bracket whole seconds: at 0.9 nobody stands and at 1.1 the first raider does. The
    // second raid is the succeeded one, so the bricks drop from 600 to 520 between 1.9 and 2.1,
    // while the failed third raid changes nothing.
    const struct {
        float at;
        int standing;
        int spent;
    } steps[] = {
        {0.9f, 0, BUILT}, {1.1f, 1, BUILT}, {1.9f, 1, BUILT}, {2.1f, 2, BUILT - 80}, {3.1f, 3, BUILT - 80},
    };
    for (const auto& step : steps) {
        StepToScreenTime(step.at);
        SCOPED_TRACE(step.at);
        EXPECT_EQ(step.standing, standingRaiders());
        // The succeeded raid takes its bricks when it is presented.
        EXPECT_EQ(step.spent, spent());
        EXPECT_FALSE(Shown(nextButton()));
        // The state stays Ready even after the bricks are taken; it has turned to Presented by 5.1
        // seconds, when the Next button shows.
        EXPECT_EQ(InvasionState::Ready, raids()[0].InvasionState);
    }

    StepToScreenTime(5.1f);
    EXPECT_TRUE(Shown(nextButton()));
    for (const InvasionData& raid : raids()) EXPECT_EQ(InvasionState::Presented, raid.InvasionState);
    EXPECT_TRUE(Storages::IsQueued<InvasionsStorage>());

    // The player goes on: the menu, and the raiders' camera goes back.
    nextButton()->Press();
    EXPECT_EQ(raidsUi.menu, raidsUi.current);
    EXPECT_EQ(Entities::InvasionPresentationsContainer::CAMERA_INACTIVE_PRIORITY, raiders()->CameraPriority());
    EXPECT_EQ(3, standingRaiders());
}

TEST_F(CastleInvasionsUITest, ARevengedRaidLeavesAndTheScreenReturnsToTheMenuByItself) {
    SetBatch({Raid(7, InvadeResult::Succeeded, 80, InvasionState::RevengedNew),
              Raid(8, InvadeResult::Failed, 0, InvasionState::Presented)});
    ASSERT_TRUE(OpenMenuOnRaids());
    // Both raiders stand from the start, since neither raid is new: one is about to leave as
    // revenged, the other was presented before.
    EXPECT_EQ(2, standingRaiders());

    StepToScreenTime(0.9f);
    EXPECT_EQ(2, standingRaiders());
    StepToScreenTime(1.1f);
    EXPECT_EQ(1, standingRaiders());
    EXPECT_FALSE(raiders()->Items()[0].Get()->gameObject()->activeSelf());

    StepToScreenTime(2.9f);
    EXPECT_EQ(raidsUi.raids, raidsUi.current);
    // The raider is already gone, yet its raid stays RevengedNew until the screen gives way to the
    // menu, between 2.9 and 3.1.
    EXPECT_EQ(InvasionState::RevengedNew, raids()[0].InvasionState);
    StepToScreenTime(3.1f);
    EXPECT_EQ(raidsUi.menu, raidsUi.current);
    EXPECT_EQ(InvasionState::Revenged, raids()[0].InvasionState);
    EXPECT_EQ(InvasionState::Presented, raids()[1].InvasionState);
    // Nothing is taken again for a raid already presented.
    EXPECT_EQ(BUILT, spent());
}

TEST_F(CastleInvasionsUITest, TheRevengeButtonStartsAPaidRevengeOnTheFirstRaidNotRevenged) {
    SetBatch({Raid(7, InvadeResult::Succeeded, 80), Raid(8, InvadeResult::Failed, 0)});
    ASSERT_TRUE(OpenMenuOnRaids());
    EXPECT_FALSE(Shown(revengeButton()));
    StepToScreenTime(4.1f);
    ASSERT_TRUE(Shown(revengeButton()));
    EXPECT_EQ("Revenge 100", revengeLabel());

    // Too few coins: nothing is taken and no battle starts.
    SetCoins(SUCCEED_COST - 1);
    revengeButton()->Press();
    EXPECT_TRUE(revengeGame.revenges.empty());
    EXPECT_FALSE(Invasions::IsRevengeInProgress());
    EXPECT_EQ(SUCCEED_COST - 1, wallet->GetWallet(WalletType::Coins, false));

    // 105 coins less the price of 100 for a succeeded raid leaves the 5 expected below.
    SetCoins(SUCCEED_COST + 5);
    revengeButton()->Press();
    EXPECT_EQ(std::vector<std::string>{"Raider"}, revengeGame.revenges);
    EXPECT_EQ(5, wallet->GetWallet(WalletType::Coins, false));
    ASSERT_TRUE(Invasions::IsRevengeInProgress());
    // Seed 7 belongs to the first raid of the batch, which shows which raid is being revenged.
    EXPECT_EQ(7, Invasions::GetCurrentRevenge()->InvaderAvatarSeed);
}

TEST_F(CastleInvasionsUITest, WithoutTheMenuCastleTheRaidsCountAsPresentedAndThePlayerGoesOnAtOnce) {
    SetBatch({Raid(7, InvadeResult::Failed, 0), Raid(8, InvadeResult::Succeeded, 40),
              Raid(9, InvadeResult::Failed, 0, InvasionState::RevengedNew)});
    // No menu scene: no sequence, no castle, no raiders.
    raidsUi.raids->Show(false);
    EXPECT_TRUE(Shown(nextButton()));
    EXPECT_EQ(InvasionState::Revenged, raids()[2].InvasionState);
    // The new raids wait for a showing of their own.
    EXPECT_EQ(InvasionState::Ready, raids()[0].InvasionState);
    // Read before the second showing, as that one takes the 40 bricks of the succeeded raid.
    const int builtBefore = spent();
    raidsUi.raids->Hide(false);
    raidsUi.raids->Show(false);
    for (const InvasionData& raid : raids()) EXPECT_GE(raid.InvasionState, InvasionState::Presented);
    EXPECT_EQ(builtBefore - 40, spent()) << "a presented raid takes effect even with nothing to play it on";
    EXPECT_TRUE(Shown(revengeButton()));
    // The first raid not yet revenged is the failed one, so the price is 50 and not 100.
    EXPECT_EQ("Revenge 50", revengeLabel());
    nextButton()->Press();
    EXPECT_EQ(raidsUi.menu, raidsUi.current);
}

}  // namespace
}  // namespace Vantu::Testing
