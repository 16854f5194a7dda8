#include "battle/bots/DrawPoint.h"
#include "battle/bots/DrawPositions.h"
#include "battle/bots/UnitsDrawerSettings.h"

#include "core/app/FrontLine.h"
#include "tests/battle/bots/FakeTerritory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace Vantu;

namespace {

/// A point whose positions are `count` spots one apart along x at its z.
class RowPoint : public UnitsDrawerPointBase {
public:
    RowPoint(float z, int count, MortalEntityType reserved = MortalEntityType::None) {
        Position = Vector3(0, 0, z);
        MaxPointsCount = count;
        CustomEntityType = reserved;
        UpdateCachePoints();
    }

protected:
    std::vector<Vector3> GetCachePoints(int count) const override {
        std::vector<Vector3> points;
        for (int i = 0; i < count; ++i) points.push_back(Position + Vector3(static_cast<float>(i), 0, 0));
        return points;
    }
};

/// The strategy's shared walk, open to the tests.
class OpenPositions : public DrawPositions {
public:
    void Init(const std::vector<UnitsDrawerPointBase*>&, ArmyType) override {}
    bool TryGetUnitsPositions(const WaveSettings&, std::vector<DrawerPointsData>&) override { return false; }
};

std::vector<int> Sizes(const std::vector<DrawerPointsData>& lines) {
    std::vector<int> sizes;
    for (const DrawerPointsData& line : lines) sizes.push_back(static_cast<int>(line.Positions.size()));
    return sizes;
}

std::vector<UnitsDrawerPointBase*> Raw(const std::vector<std::unique_ptr<RowPoint>>& points) {
    std::vector<UnitsDrawerPointBase*> raw;
    for (const auto& point : points) raw.push_back(point.get());
    return raw;
}

}  // namespace

TEST(DrawPointsTest, ACircleFillsItsInnerRingAcrossTheArcBeforeMovingOut) {
    UnitsDrawerPointCircle circle;
    circle.Position = Vector3(10, 0, 20);
    circle.UnitRadius = 0.05f;  // one unit 0.1 apart: 0.05 rad on the inner ring
    circle.MaxPointsCount = 6;
    circle.UpdateCachePoints();
    ASSERT_EQ(circle.PointsCount(), 6);

    const float toDegrees = 180.0f / std::numbers::pi_v<float>;
    std::vector<float> radii, angles;
    for (const Vector3& p : circle.CachePoints) {
        const Vector3 d = p - circle.Position;
        EXPECT_FLOAT_EQ(d.y, 0.0f);
        radii.push_back(std::sqrt(d.x * d.x + d.z * d.z));
        angles.push_back(std::atan2(-d.z, d.x) * toDegrees);  // measured towards -z
    }
    // From -2 to 8 degrees on the ring of radius 2, then back to -2 on the next.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(radii[i], 2.0f, 1e-4f) << i;
    EXPECT_NEAR(angles[0], -2.0f, 1e-3f);
    for (int i = 1; i < 4; ++i) EXPECT_GT(angles[i], angles[i - 1]);
    EXPECT_LE(angles[3], 8.0f);
    EXPECT_NEAR(radii[4], 2.1f, 1e-4f);
    EXPECT_NEAR(angles[4], -2.0f, 1e-3f);
    EXPECT_NEAR(radii[5], 2.1f, 1e-4f);
    EXPECT_FLOAT_EQ(circle.MinPositionsZ(), circle.CachePoints[3].z);
}

TEST(DrawPointsTest, TheStartAvoidsTheLastTwoStartsAndIsRecorded) {
    std::vector<std::unique_ptr<RowPoint>> points;
    for (int i = 0; i < 5; ++i) points.push_back(std::make_unique<RowPoint>(static_cast<float>(i), 5));
    const std::vector<UnitsDrawerPointBase*> all = Raw(points);
    const std::vector<UnitsDrawerPointBase*> two(all.begin(), all.begin() + 2);
    OpenPositions positions;
    const WaveSettings wave(MortalEntityType::Knight, 3);

    // Two points: no random draw, yet each start is recorded, most recent first.
    positions.GetRandomPointsData(two, wave, 5);
    positions.GetRandomPointsData(two, wave, 2);
    EXPECT_EQ(positions.LastSpawnedFrontLines(), (std::vector<int>{2, 5}));

    // From 2 the candidates are 2 and 3; 2 was used last.
    const auto lines = positions.GetRandomPointsData(all, wave, 2);
    EXPECT_EQ(positions.LastSpawnedFrontLines(), (std::vector<int>{3, 2}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].Positions[0].z, 3.0f);
}

TEST(DrawPointsTest, AWaveWalksOnToFurtherPointsUntilItHasRoom) {
    std::vector<std::unique_ptr<RowPoint>> points;
    for (int i = 0; i < 4; ++i) points.push_back(std::make_unique<RowPoint>(static_cast<float>(i), 5));
    OpenPositions positions;

    const auto lines = positions.GetRandomPointsData(Raw(points), WaveSettings(MortalEntityType::Knight, 12), 0);

    EXPECT_EQ(Sizes(lines), (std::vector<int>{5, 5, 2}));
    EXPECT_EQ(lines[0].FailedFindPoinsCount, 7);
    EXPECT_EQ(lines[2].FailedFindPoinsCount, 0);
}

TEST(DrawPointsTest, AReservedPointServesOnlyItsTypeOrGroup) {
    RowPoint forTowers(0, 3, MortalEntityType::Building);
    RowPoint forGround(0, 3, MortalEntityType::GroundUnit);
    RowPoint forKnights(0, 3, MortalEntityType::Knight);
    EXPECT_TRUE(forTowers.TryGetPositions(MortalEntityType::Tower, 1).has_value());
    EXPECT_FALSE(forTowers.TryGetPositions(MortalEntityType::Knight, 1).has_value());
    EXPECT_TRUE(forGround.TryGetPositions(MortalEntityType::Knight, 1).has_value());
    EXPECT_FALSE(forGround.TryGetPositions(MortalEntityType::Wasp, 1).has_value());
    EXPECT_TRUE(forKnights.TryGetPositions(MortalEntityType::Knight, 1).has_value());
    EXPECT_FALSE(forKnights.TryGetPositions(MortalEntityType::Archer, 1).has_value());
    // A type without an entity class fits no reservation.
    EXPECT_FALSE(forGround.TryGetPositions(MortalEntityType::None, 1).has_value());
}

class ClassicPositionsTest : public ::testing::Test {
protected:
    void SetUp() override { FrontLine::SetInstance(&territory); }
    void TearDown() override { FrontLine::ClearInstance(&territory); }

    FakeTerritory territory;  // the enemy holds z > 0
};

TEST_F(ClassicPositionsTest, BuildingsUseOnlyTheirReservedPointsOthersFallBackOnTheRest) {
    RowPoint free(5, 4);
    RowPoint forBuildings(6, 4, MortalEntityType::Building);
    RowPoint forGround(7, 4, MortalEntityType::GroundUnit);
    ClassicBotDrawPositions positions;
    positions.Init({&free, &forBuildings, &forGround}, ArmyType::Enemy);
    std::vector<DrawerPointsData> lines;

    // A building asking for more than its reserved point holds gets no more.
    ASSERT_TRUE(positions.TryGetUnitsPositions(WaveSettings(MortalEntityType::Tower, 6), lines));
    EXPECT_EQ(Sizes(lines), (std::vector<int>{4}));
    EXPECT_FLOAT_EQ(lines[0].Positions[0].z, 6.0f);

    // A knight: its group's point first, then the free ones.
    ASSERT_TRUE(positions.TryGetUnitsPositions(WaveSettings(MortalEntityType::Knight, 6), lines));
    ASSERT_EQ(Sizes(lines), (std::vector<int>{4, 2}));
    EXPECT_FLOAT_EQ(lines[0].Positions[0].z, 7.0f);
    EXPECT_FLOAT_EQ(lines[1].Positions[0].z, 5.0f);
}

TEST_F(ClassicPositionsTest, PointsReachingPastTheSidesTerritoryAreNeverUsed) {
    RowPoint own(3, 4);
    RowPoint theirs(-3, 4);
    RowPoint straddling(2, 4);
    straddling.CachePoints.back().z = -1.0f;  // one spot over the line
    ClassicBotDrawPositions positions;
    positions.Init({&theirs, &straddling, &own}, ArmyType::Enemy);
    std::vector<DrawerPointsData> lines;

    ASSERT_TRUE(positions.TryGetUnitsPositions(WaveSettings(MortalEntityType::Knight, 10), lines));
    ASSERT_EQ(Sizes(lines), (std::vector<int>{4}));
    for (const Vector3& p : lines[0].Positions) EXPECT_GT(p.z, 0.0f);

    // With no point on its territory the side draws nowhere.
    ClassicBotDrawPositions player;
    player.Init({&own}, ArmyType::Player);
    EXPECT_FALSE(player.TryGetUnitsPositions(WaveSettings(MortalEntityType::Knight, 2), lines));
    EXPECT_TRUE(lines.empty());
}

TEST_F(ClassicPositionsTest, ABusySingleSpotGivesNoPlaceUntilItsUnitIsGone) {
    UnitsDrawerPointSingle spot;
    spot.Position = Vector3(1, 0, 4);
    spot.UpdateCachePoints();
    ClassicBotDrawPositions positions;
    positions.Init({&spot}, ArmyType::Enemy);
    std::vector<DrawerPointsData> lines;

    ASSERT_TRUE(positions.TryGetUnitsPositions(WaveSettings(MortalEntityType::Knight, 3), lines));
    ASSERT_EQ(Sizes(lines), (std::vector<int>{1}));
    EXPECT_EQ(lines[0].PositionLink, &spot);
    EXPECT_EQ(lines[0].FailedFindPoinsCount, 2);
}

TEST(DrawPointsTest, ATypesOwnLineComesFirstThenTheLastLineOfItsGroup) {
    using K = MortalEntityType;
    UnitsDrawerSettings settings;
    settings.FrontLineUnits = {{{K::GroundUnit}}, {{K::Knight}}, {{K::GroundUnit, K::Tower}}};
    EXPECT_EQ(settings.GetUnitFrontLine(K::Knight), 1);
    EXPECT_EQ(settings.GetUnitFrontLine(K::Archer), 2);
    EXPECT_EQ(settings.GetUnitFrontLine(K::Wasp), 0);
    EXPECT_EQ(settings.GetUnitFrontLine(K::None), 0);
}

TEST(DrawPointsTest, TheJourneyGoesRoundItsPointsOnePositionACall) {
    RowPoint first(1, 3);
    RowPoint forTowers(2, 3, MortalEntityType::Building);
    RowPoint third(3, 3);
    JourneyDrawPositions positions;
    positions.Init({&first, &forTowers, &third}, ArmyType::Player);
    std::vector<DrawerPointsData> lines;
    std::vector<float> zs;
    for (int call = 0; call < 4; ++call) {
        // The point kept for buildings gives a knight nothing, yet its turn passes.
        if (positions.TryGetUnitsPositions(WaveSettings(MortalEntityType::Knight, 5), lines)) {
            ASSERT_EQ(Sizes(lines), (std::vector<int>{1}));
            zs.push_back(lines[0].Positions[0].z);
        }
    }
    EXPECT_EQ(zs, (std::vector<float>{1, 3, 1}));
}
