/*
 * Checks how several front units merge into one group with a common centre, radius, strength and
 * area of influence. The fixture installs a fake front line as the shared instance, and Cluster
 * adds fake units and runs Update, which works out the values the tests read back. A group of
 * several units asks the front line for obstacles and, if there are some, walks eight rays to
 * shape its outline; otherwise the area is a plain circle.
 */
#include "battle/frontline/FrontGroupUnit.h"

#include "core/app/FrontLine.h"

#include "tests/support/WorldTest.h"

#include <engine/math/Mathf.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace Vantu;
using namespace Vantu::Frontline;

namespace {

// Only position and radius vary. Its own weight query answers false and 0, so a weight seen in a
// test comes from the group's area and not from a unit.
class FakeUnit : public IFrontUnit {
public:
    FakeUnit(Vector3 position, float radius) : _position(position), _radius(radius) {}

    Vector3 UnitPosition() const override { return _position; }
    float UnitRadius() const override { return _radius; }
    Vantu::ArmyType ArmyType() const override { return Vantu::ArmyType::Player; }
    bool ConnectedToTower() const override { return false; }
    void SetConnectedToTower(bool) override {}
    int GroupId() const override { return -1; }
    void SetGroupId(int) override {}
    bool TryGetWeight(const Vector3&, float& weight) const override {
        weight = 0.0f;
        return false;
    }
    bool Active() const override { return true; }
    float WeightMultiplier() const override { return 1.0f; }

private:
    Vector3 _position;
    float _radius;
};

/// A front line one point per unit over x and z in [0, size]: a point's grid
/// position is its rounded coordinates. A walk answers the hit registered
/// for its end point, and records its passes.
class FakeFrontLine : public IFrontLine {
public:
    explicit FakeFrontLine(int size) : _size(size) {}

    // When false, ObstaclePolygons answers an empty list, which leads the group to keep its
    // circle.
    bool withObstacle = true;
    // Maps the grid cell a ray ends in to the cell where it is stopped; an end without an entry
    // means a free ray.
    std::map<std::pair<int, int>, std::pair<int, int>> hitsByEnd;
    // Gets one entry per walk, so its size counts the rays walked and its values are the distance
    // limits they were given.
    std::vector<int> passes;

    bool TryGetGridPositionByPoint(const Vector3& p, int& x, int& y) override {
        x = 0;
        y = 0;
        // Tested before rounding: x = -0.4 would round to column 0 and pass for a point of the
        // grid.
        if (p.x < 0 || p.z < 0 || p.x > static_cast<float>(_size) || p.z > static_cast<float>(_size)) return false;
        x = Mathf::RoundToInt(p.x);
        y = Mathf::RoundToInt(p.z);
        return true;
    }
    bool Raycast(int, int, int endX, int endY, int maxDistance, int& outX, int& outY) override {
        passes.push_back(maxDistance);
        auto hit = hitsByEnd.find({endX, endY});
        outX = hit != hitsByEnd.end() ? hit->second.first : -1;
        outY = hit != hitsByEnd.end() ? hit->second.second : -1;
        return hit != hitsByEnd.end();
    }
    const FrontLineGridPoint& GetGridPoint(int x, int y) override {
        // One member is refilled and returned by reference, so a second call overwrites what the
        // first one returned. Copy the point before asking for another.
        _point.Position = Vector3(static_cast<float>(x), 0.0f, static_cast<float>(y));
        _point.Active = false;
        return _point;
    }
    const std::vector<FrontLinePolygonData>& ObstaclePolygons() override {
        // Static because the method returns a reference, which has to outlive the call.
        static const std::vector<FrontLinePolygonData> none;
        return withObstacle ? _obstacles : none;
    }

private:
    int _size;
    FrontLineGridPoint _point;
    // One default polygon is enough, as it makes the list non-empty; where a ray stops is decided
    // by hitsByEnd.
    std::vector<FrontLinePolygonData> _obstacles{FrontLinePolygonData{}};
};

class FrontGroupUnitTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The group is handed no front line by the tests, so the fake has to be installed before
        // the first Update.
        Vantu::FrontLine::SetInstance(&frontLine);
    }

    FrontGroupUnit Cluster(std::vector<FakeUnit>& units) {
        FrontGroupUnit group;
        // The group receives pointers to the vector's elements. The vector must not grow or go
        // away while the group may still read them.
        for (FakeUnit& unit : units) group.Add(&unit);
        group.Update();
        return group;
    }

    FakeFrontLine frontLine{20};
};

}  // namespace

TEST_F(FrontGroupUnitTest, ALoneUnitIsAClusterOfItsOwnCircleAtAQuarterOfTheStrength) {
    std::vector<FakeUnit> units{{Vector3(10, 0, 10), 2.0f}};
    FrontGroupUnit group = Cluster(units);  // an obstacle exists, yet one unit keeps the circle

    EXPECT_TRUE(group.Active());
    EXPECT_FALSE(group.IsAdvancedWeight());
    // One unit gives 0.25, and the four units of the next test give the full 1.
    EXPECT_FLOAT_EQ(group.WeightMultiplier(), 0.25f);
    EXPECT_EQ(group.UnitPosition(), Vector3(10, 0, 10));
    EXPECT_FLOAT_EQ(group.UnitRadius(), 2.0f);
    EXPECT_TRUE(frontLine.passes.empty());

    struct Case { Vector3 point; bool inside; float weight; };
    // The weight is 1 - d² / r² with radius 2: one unit away gives 1 - 1/4 = 0.75. The edge itself
    // still counts as inside, with weight 0, while (12, 11) is about 2.24 away and so outside.
    for (const Case& c : {Case{{10, 0, 10}, true, 1.0f}, Case{{11, 0, 10}, true, 0.75f},
                          Case{{10, 0, 12}, true, 0.0f}, Case{{12, 0, 11}, false, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.z);
        // Starts at -1 so that a 0 in the outside case proves the method wrote it.
        float weight = -1.0f;
        EXPECT_EQ(group.TryGetWeight(c.point, weight), c.inside);
        EXPECT_FLOAT_EQ(weight, c.weight);
    }
}

TEST_F(FrontGroupUnitTest, FourUnitsPushAtFullStrengthFromTheirMeanOverTheirCirclesExtent) {
    frontLine.withObstacle = false;
    std::vector<FakeUnit> units{
        {Vector3(4, 0, 4), 1.0f}, {Vector3(8, 0, 4), 1.0f}, {Vector3(4, 0, 6), 1.0f}, {Vector3(8, 0, 6), 2.0f}};
    FrontGroupUnit group = Cluster(units);

    EXPECT_FLOAT_EQ(group.WeightMultiplier(), 1.0f);
    // The mean of the unit positions, which differs from the middle of their extent at (6.5, 5.5):
    // the larger circle of the last unit widens the radius but does not move the centre.
    EXPECT_EQ(group.UnitPosition(), Vector3(6, 0, 5));
    // x from 3 to 10, z from 3 to 8: half the larger extent.
    EXPECT_FLOAT_EQ(group.UnitRadius(), 3.5f);
    // Without obstacles the area stays a circle.
    EXPECT_FALSE(group.IsAdvancedWeight());
    float weight = 0.0f;
    // This point is exactly 3.5 from the centre, so it lies on the edge: inside, yet without
    // weight.
    EXPECT_TRUE(group.TryGetWeight(Vector3(6, 0, 8.5f), weight));
    EXPECT_FLOAT_EQ(weight, 0.0f);

    group.Clear();
    EXPECT_FALSE(group.Active());
}

TEST_F(FrontGroupUnitTest, WithObstaclesTheAreaIsAnEightPointShapeCutShortWhereARayMeetsOne) {
    // Two units around (10, 10), radius 4; the ray along +x ends at (14, 10)
    // and meets an obstacle point at (12, 10).
    std::vector<FakeUnit> units{{Vector3(9, 0, 10), 3.0f}, {Vector3(11, 0, 10), 3.0f}};
    frontLine.hitsByEnd[{14, 10}] = {12, 10};
    FrontGroupUnit group = Cluster(units);

    ASSERT_TRUE(group.IsAdvancedWeight());
    ASSERT_FLOAT_EQ(group.UnitRadius(), 4.0f);
    EXPECT_EQ(frontLine.passes, std::vector<int>(8, 5));  // round(4) + 1 passes on every ray
    const auto& shape = group.Polygon();
    // The first outline point sits on the obstacle, 2 from the centre instead of 4.
    EXPECT_NEAR(shape[0].x, 12.0f, 1e-4f);
    EXPECT_NEAR(shape[0].z, 10.0f, 1e-4f);
    for (int i = 1; i < FrontGroupUnit::PolygonPointsCount; ++i) {
        SCOPED_TRACE(i);
        const Vector3 offset = shape[static_cast<size_t>(i)] - group.UnitPosition();
        // Point i lies i steps of the angle round from +x towards +z; the uncut ones keep the full
        // radius.
        const float angle = static_cast<float>(i) * FrontGroupUnit::PolygonAngle;
        EXPECT_NEAR(offset.x, 4.0f * std::cos(angle), 1e-4f);
        EXPECT_NEAR(offset.z, 4.0f * std::sin(angle), 1e-4f);
    }

    float weight = 0.0f;
    EXPECT_TRUE(group.TryGetWeight(Vector3(11, 0, 10), weight));
    // One unit from the centre with radius 4. The falloff still uses the full radius, although the
    // ray on this side was cut to 2.
    EXPECT_FLOAT_EQ(weight, 1.0f - 1.0f / 16.0f);
    // Inside the circle but beyond the obstacle: outside the shape.
    EXPECT_FALSE(group.TryGetWeight(Vector3(13, 0, 10), weight));
    EXPECT_FLOAT_EQ(weight, 0.0f);
    // Three units to the west is inside, because the obstacle shortens the outline only around the
    // ray it stops.
    EXPECT_TRUE(group.TryGetWeight(Vector3(7, 0, 10), weight));
}

TEST_F(FrontGroupUnitTest, ARayEndingOutsideTheBattlefieldKeepsTheFullRadius) {
    // Centre (1.5, 10), radius 2: the ray to the west ends at x = -0.5, off
    // the rectangle, and is not walked (a walk to the clamped end would hit).
    std::vector<FakeUnit> units{{Vector3(0.5f, 0, 10), 1.0f}, {Vector3(2.5f, 0, 10), 1.0f}};
    // A trap: had the end been clamped to column 0, this entry would have pulled the west point in
    // to x = 1.
    frontLine.hitsByEnd[{0, 10}] = {1, 10};
    FrontGroupUnit group = Cluster(units);

    ASSERT_FLOAT_EQ(group.UnitRadius(), 2.0f);
    // Seven of the eight rays end on the battlefield; the north-west one still does, at x of about
    // 0.09.
    EXPECT_EQ(frontLine.passes.size(), 7u);
    // Point 4 is half a turn from point 0, so it faces west.
    const Vector3 west = group.Polygon()[4] - group.UnitPosition();
    EXPECT_NEAR(west.x, -2.0f, 1e-4f);
    EXPECT_NEAR(west.z, 0.0f, 1e-4f);
}
