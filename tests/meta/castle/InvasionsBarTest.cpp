#include "meta/castle/InvasionsBarReward.h"

#include "tests/meta/castle/InvasionsWorld.h"

#include <gtest/gtest.h>

namespace Vantu::Testing {
namespace {

class InvasionsBarTest : public InvasionsWorld {
protected:
    const Managers::InvasionsBarReward& step(int k) { return config().RewardsData.at(static_cast<std::size_t>(k)); }
};

TEST_F(InvasionsBarTest, TheBarStartsOverOnItsTimer) {
    Invasions::UpdatePoints();
    EXPECT_EQ(3 * DAY, Invasions::GetBarRemainingTime());
    Invasions::AddInvasionPoints(60);
    Invasions::RewardCollected(step(0));

    clock().Advance(3 * DAY - 1);
    Invasions::UpdateInvasions(false);
    EXPECT_EQ(60, Invasions::GetCollectedPointsCount());
    EXPECT_EQ(1, Invasions::GetBarRemainingTime());

    clock().Advance(1);
    Invasions::UpdateInvasions(false);
    EXPECT_EQ(0, Invasions::GetCollectedPointsCount());
    EXPECT_EQ(-1, data().CollectedRewardIndex);
    EXPECT_EQ(3 * DAY, Invasions::GetBarRemainingTime());

    // A clock set back keeps the points and runs the bar from the clock as it stands.
    Invasions::AddInvasionPoints(30);
    clock().Advance(-10.0 * DAY);
    Invasions::UpdatePoints();
    EXPECT_EQ(30, Invasions::GetCollectedPointsCount());
    EXPECT_EQ(3 * DAY, Invasions::GetBarRemainingTime());
}

TEST_F(InvasionsBarTest, StepsAreReadyAsTheBarPassesThemAndCollectedInOrder) {
    Invasions::UpdatePoints();
    Invasions::AddInvasionPoints(55);
    EXPECT_FLOAT_EQ(0.55f, Invasions::GetBarPassProgress());
    ASSERT_EQ(2u, Invasions::GetUncollectedRewards().size());
    EXPECT_TRUE(Invasions::IsRewardReadyToCollect(step(0)));
    EXPECT_TRUE(Invasions::IsRewardReadyToCollect(step(1)));
    EXPECT_FALSE(Invasions::IsRewardReadyToCollect(step(2)));

    // Collecting a later step marks every earlier one collected.
    Invasions::RewardCollected(step(1));
    EXPECT_TRUE(Invasions::IsRewardCollected(step(0)));
    EXPECT_TRUE(Invasions::GetUncollectedRewards().empty());
    // A step the bar does not hold is not collected and collects nothing.
    Invasions::RewardCollected(Step(9, 0.1f));
    EXPECT_EQ(1, data().CollectedRewardIndex);
    EXPECT_FALSE(Invasions::IsRewardCollected(Step(9, 0.1f)));

    // A step pays the current castle's big coin bunch (30 + 2) times its count.
    EXPECT_EQ(32 * 5, Invasions::GetRewardCount(step(2)));
}

TEST_F(InvasionsBarTest, AShowIsPredictedFromPointsNotYetCollectedOnTheRaidsScreen) {
    Invasions::UpdatePoints();
    Invasions::AddInvasionPoints(40);
    Invasions::RewardCollected(step(0));
    // The next step is at 50 points.
    EXPECT_FALSE(Invasions::IsRewardsShowPredicted());
    SetBatch({Raid(7, InvadeResult::Succeeded, 80), Raid(8, InvadeResult::Failed, 0)});
    data().Invasions[0].InvasionState = InvasionState::Revenged;
    EXPECT_TRUE(Invasions::IsRewardsShowPredicted());
    EXPECT_EQ(15, Invasions::GetPointsRewardCount(data().Invasions[0]));
    EXPECT_EQ(5, Invasions::GetPointsRewardCount(data().Invasions[1]));
    // Nothing is predicted once the last step is collected.
    Invasions::RewardCollected(step(2));
    EXPECT_FALSE(Invasions::IsRewardsShowPredicted());
}

}  // namespace
}  // namespace Vantu::Testing
