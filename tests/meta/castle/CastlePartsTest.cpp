/*
 * Checks how a castle's brick price is split among its parts by weight, and how the bricks spent
 * so far give the part being built, the progress and the star rewards. Tests set the price and
 * weights with SetCastle, or write the hub's parts directly, and write the spent count straight
 * into the current save, so no wallet is involved.
 */
#include "tests/meta/castle/CastlesWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vantu::Testing {
namespace {

using CastlePartsTest = CastlesWorld;

// A part costs price * weight / weight sum, rounded on its own. The parts need not add up to the
// price: three thirds of 100 are 33 each, 99 in all.
TEST_F(CastlePartsTest, EachPartIsItsShareRoundedHalfToEven) {
    const struct {
        int bricksCost;
        std::vector<float> weights;
        std::vector<int> costs;
        float costSum;
    } cases[] = {
        {300, {1, 2}, {100, 200}, 300},
        {100, {1, 1, 1}, {33, 33, 33}, 99},
        // 2.5 bricks each: every half goes to the even 2.
        {10, {1, 1, 1, 1}, {2, 2, 2, 2}, 8},
        // 2.5 and 7.5.
        {10, {1, 3}, {2, 8}, 10},
        {0, {1, 1}, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        SetCastle(c.bricksCost, c.weights);
        std::vector<int> costs;
        for (const auto& part : hub.BuildParts) costs.push_back(Castles::GetCurrentBuildPartCost(part));
        EXPECT_EQ(c.costs, costs) << "castle of " << c.bricksCost << " bricks";
        EXPECT_EQ(c.costSum, Castles::GetCurrentBuildPartsCostSum());
    }
    SetCastle(10, {1, 3});
    EXPECT_EQ(4.0f, Castles::GetCurrentBuildPartsWeightSum());
    // 10 * 3 / 4 is 7.5, which goes to the even 8; the part reaches the same cost by itself as
    // through the manager.
    EXPECT_EQ(8, hub.BuildParts[1].Cost());
    EXPECT_EQ(0.75f, hub.BuildParts[1].GetNormalizedWeight());
}

TEST_F(CastlePartsTest, CastleWithoutPartsCostsNothingPerPart) {
    SetCastle(300, {});
    EXPECT_EQ(0.0f, Castles::GetCurrentBuildPartsWeightSum());
    // There is no weight sum to divide by, so even a part from outside the hub costs 0.
    EXPECT_EQ(0, Castles::GetCurrentBuildPartCost({{}, 1.0f}));
    EXPECT_EQ(0, Castles::GetCurrentCastleBuildingIndex());
    EXPECT_EQ(0, Castles::GetCurrentCastlePartId());
}

// The parts end at 100 and 300 bricks. The building index moves on when the spent bricks reach an
// end, the part id only when they exceed it, so 100 gives 1 and 0 while 101 gives 1 and 1. Both
// can reach 2, one past the last part, so neither is always a valid index into the parts.
TEST_F(CastlePartsTest, PartPaidExactlyIsBuiltYetStillCurrent) {
    SetCastle(300, {1, 2});  // parts of 100 and 200 bricks
    const struct {
        int spent;
        int buildingIndex;
        int partId;
    } cases[] = {
        {0, 0, 0}, {99, 0, 0}, {100, 1, 0}, {101, 1, 1}, {299, 1, 1}, {300, 2, 1}, {301, 2, 2},
    };
    for (const auto& c : cases) {
        Castles::GetCurrentCastleSave().SpendedBricksCount = c.spent;
        EXPECT_EQ(c.buildingIndex, Castles::GetCurrentCastleBuildingIndex()) << c.spent << " spent";
        EXPECT_EQ(c.partId, Castles::GetCurrentCastlePartId()) << c.spent << " spent";
    }
}

TEST_F(CastlePartsTest, ProgressStaysWithinZeroAndOne) {
    SetCastle(300, {1});
    Castles::GetCurrentCastleSave().SpendedBricksCount = 100;
    const struct {
        int additive;
        float progress;
    } cases[] = {
        {0, 100.0f / 300.0f}, {50, 0.5f}, {200, 1.0f}, {5000, 1.0f}, {-100, 0.0f}, {-500, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.progress, Castles::GetCastleBuildProgress(c.additive)) << "with " << c.additive << " more";
    }
    // A castle that costs nothing reports 0 rather than dividing by its price.
    SetCastle(0, {1});
    EXPECT_EQ(0.0f, Castles::GetCastleBuildProgress(100));
}

TEST_F(CastlePartsTest, LastPartAlsoPaysTheCastleStars) {
    hub.BuildParts = {{{}, 1}, {{}, 1}, {{}, 1}, {{}, 1}};
    std::vector<int> stars;
    for (int part = 0; part < 4; ++part) stars.push_back(Castles::GetCurrentBuildPartReward(hub, part));
    // Each part gives 10 stars and the last adds 20 for the castle. With the settings below, that
    // becomes 3 and 3 + 7.
    EXPECT_EQ((std::vector<int>{10, 10, 10, 30}), stars);

    config().RewardByPartCompleted = 3;
    config().RewardByCastleCompleted = 7;
    EXPECT_EQ(3, Castles::GetCurrentBuildPartReward(hub, 2));
    EXPECT_EQ(10, Castles::GetCurrentBuildPartReward(hub, 3));
}

}  // namespace
}  // namespace Vantu::Testing
