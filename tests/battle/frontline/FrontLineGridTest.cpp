/*
 * Drives a front line's grid through its public calls: sizing from two control points, the marks
 * left by obstacles and start areas, lookups from world to grid, the stepwise obstacle walk and
 * the polygon test. Obstacles and start areas are added to a FrontLineWorld before Build(), which
 * turns them into point states. The tests then read points through GetGridPoint and change the
 * same points through world.Point. Grid x runs along world x and grid y along world z, so a rect's
 * y values are z values.
 */
#include "battle/frontline/FrontLine.h"
#include "battle/frontline/FrontLinePolygon.h"

#include "tests/support/FrontLineWorld.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Vantu;
using TestSupport::FrontLineWorld;
using Grid = Vantu::Frontline::FrontLine;
using BlockActions = FrontLineGridPoint::BlockActions;

namespace {

class FrontLineGridTest : public TestSupport::FrontLineTest {};

// An axis gets its length times the points per unit, rounded up and raised to at least two. From
// -3 to 7.2 is 10.2 units, so 11 points; 0.5 units would round to 1 but becomes 2, since both
// edges need a point.
TEST_F(FrontLineGridTest, PointCountsCoverTheRectangleWithItsEdgesOnBothEnds) {
    struct Case {
        Vector3 first, second;
        int pointsPerUnit, width, height;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 20}, 1, 10, 20},
        {{10, 0, 20}, {0, 0, 0}, 2, 20, 40},          // corners in either order
        {{-3, 0, -1}, {7.2f, 0, 1}, 1, 11, 2},        // a part point rounds up
        {{0, 0, 0}, {0.5f, 0, 3}, 1, 2, 3},           // under two points: the two edges
        {{0, 0, 0}, {4, 0, 0.25f}, 1, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        FrontLineWorld world(c.first, c.second, c.pointsPerUnit);
        world.Build();
        Grid* frontLine = world.frontLine;
        ASSERT_EQ(frontLine->Width(), c.width);
        ASSERT_EQ(frontLine->Height(), c.height);
        EXPECT_EQ(frontLine->GridPointsCount(), c.width * c.height);
        const Rect& rect = frontLine->GetRect();
        EXPECT_EQ(frontLine->GetGridPoint(0, 0).Position, Vector3(rect.xMin(), 0, rect.yMin()));
        // The last point pins the spacing at length / (count - 1); dividing by the count would
        // leave it one gap short of xMax.
        const Vector3 last = frontLine->GetGridPoint(c.width - 1, c.height - 1).Position;
        EXPECT_FLOAT_EQ(last.x, rect.xMax());
        EXPECT_FLOAT_EQ(last.z, rect.yMax());
        EXPECT_EQ(last.y, 0.0f);
        EXPECT_TRUE(frontLine->IsInit());
        Object::Destroy(world.object);
    }
}

TEST_F(FrontLineGridTest, ObstaclesDeactivateTheirPointsWithTheFirstMatchingBlockAction) {
    FrontLineWorld world({0, 0, 0}, {10, 0, 10}, 1);  // 10 x 10 points, 10/9 apart
    world.AddObstacle(FrontLineWorld::Box(0, 0, 5, 5), BlockActions::Walk);
    world.AddObstacle(FrontLineWorld::Box(3, 3, 8, 8), BlockActions::WalkAndAttack);
    world.Build();
    Grid* frontLine = world.frontLine;
    // Index 1 lies at 1.11, in the first box alone; index 3 at 3.33, in both; index 6 at 6.67, in
    // the second alone. Open points read Walk too, so BlockAction says something about a point
    // only when Active is false.
    struct Case {
        int x, y;
        bool active;
        BlockActions block;
    } cases[] = {
        {1, 1, false, BlockActions::Walk},           // only the first
        {3, 3, false, BlockActions::Walk},           // both: the first registered wins
        {6, 6, false, BlockActions::WalkAndAttack},  // only the second
        {9, 9, true, BlockActions::Walk},            // open ground
        {0, 9, true, BlockActions::Walk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const FrontLineGridPoint& point = frontLine->GetGridPoint(c.x, c.y);
        EXPECT_EQ(point.Active, c.active);
        EXPECT_EQ(point.BlockAction, c.block);
        EXPECT_EQ(point.Type, ArmyType::Neutral);
        EXPECT_EQ(point.Weight, 0.0f);
    }
}

TEST_F(FrontLineGridTest, StartAreasHoldTheirOpenPointsFirmly) {
    FrontLineWorld world({0, 0, 0}, {9, 0, 9}, 1);
    // Nine points over 9 units lie 1.125 apart, so this square takes in (1, 1) but not its
    // neighbours at 0 and 2.25. It sits inside the player's area to show that an obstacle beats a
    // start area.
    world.AddObstacle(FrontLineWorld::Square({1, 0, 1}, 0.6f));
    world.AddStartArea(ArmyType::Enemy, FrontLineWorld::Box(-1, 6, 10, 10));
    world.AddStartArea(ArmyType::Player, FrontLineWorld::Box(-1, -1, 10, 3));
    world.Build();
    Grid* frontLine = world.frontLine;
    int player = 0, enemy = 0;
    for (int y = 0; y < frontLine->Height(); ++y) {
        for (int x = 0; x < frontLine->Width(); ++x) {
            const FrontLineGridPoint& point = frontLine->GetGridPoint(x, y);
            if (point.Type == ArmyType::Player) ++player;
            if (point.Type == ArmyType::Enemy) ++enemy;
            if (point.Type != ArmyType::Neutral) {
                EXPECT_EQ(point.Weight, 1.0f);
                EXPECT_FALSE(point.IsTowerPoint);
            }
        }
    }
    EXPECT_EQ(frontLine->GetGridPoint(1, 1).Type, ArmyType::Neutral) << "an obstacle point stays nobody's";
    // The limits in these two sums are row indices. Row 2 at z 2.25 is inside the area ending at 3
    // and row 3 at 3.375 is not; row 5 at 5.625 falls short of 6 and row 6 at 6.75 is in.
    EXPECT_EQ(player, 9 * 3 - 1);  // z 0 .. 2 less the obstacle point
    EXPECT_EQ(enemy, 9 * 3);       // z 6 .. 8
}

// The position is scaled to 0 .. count - 1 and then rounded: x 3 of 6 gives 0.5 * 5 = 2.5, down to
// 2, and z 2 of 4 gives 0.5 * 3 = 1.5, up to 2. A point a thousandth outside is refused, not
// clamped. Height plays no part as long as it is a number.
TEST_F(FrontLineGridTest, WorldPointsMapToTheNearestPointWithHalvesToEven) {
    FrontLineWorld world({0, 0, 0}, {6, 0, 4}, 1);  // 6 x 4 points: x in fifths of 6, z in thirds of 4
    world.Build();
    Grid* frontLine = world.frontLine;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Vector3 point;
        bool found;
        int x, y;
    } cases[] = {
        {"near corner", {0, 0, 0}, true, 0, 0},
        {"far corner", {6, 0, 4}, true, 5, 3},
        {"2.5 and 1.5 go to 2", {3, 0, 2}, true, 2, 2},
        {"y is ignored", {6, 7, 0}, true, 5, 0},
        {"just west", {-0.001f, 0, 2}, false, 0, 0},
        {"just east", {6.001f, 0, 2}, false, 0, 0},
        {"just south", {3, 0, -0.001f}, false, 0, 0},
        {"just north", {3, 0, 4.001f}, false, 0, 0},
        {"not a number", {nan, 0, 2}, false, 0, 0},
        {"y not a number", {3, nan, 2}, false, 0, 0},
        {"infinite", {3, 0, inf}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects -7, so a refused point must have written 0, 0. That is also a real grid
        // position, which leaves the returned bool as the only sign of failure.
        int x = -7, y = -7;
        EXPECT_EQ(frontLine->TryGetGridPositionByPoint(c.point, x, y), c.found);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    FrontLineWorld small({0, 0, 0}, {2, 0, 2}, 1);
    small.Build();
    int x = -7, y = -7;
    EXPECT_TRUE(small.frontLine->TryGetGridPositionByPoint({1, 0, 1}, x, y));
    EXPECT_EQ(x, 0) << "0.5 goes to 0";
    EXPECT_EQ(y, 0);
}

// Build() refuses a rectangle without extent on either axis, a corner that is not a number, a
// density of zero or less, and a size past counting: the last case asks for 2e30 points a side,
// far beyond an int. What remains is an empty grid whose queries still give their no-result
// answers.
TEST_F(FrontLineGridTest, ARectangleThatGivesNoGridIsReportedAndAnswersNoPointEverywhere) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Vector3 first, second;
        int pointsPerUnit;
    } cases[] = {
        {"zero size", {2, 0, 3}, {2, 0, 3}, 1},
        {"zero width", {2, 0, 0}, {2, 0, 10}, 1},
        {"zero height", {0, 0, 3}, {10, 0, 3}, 1},
        {"not a number", {nan, 0, 0}, {10, 0, 10}, 1},
        {"no points per unit", {0, 0, 0}, {10, 0, 10}, 0},
        {"negative points per unit", {0, 0, 0}, {10, 0, 10}, -2},
        {"absurdly large", {-1e30f, 0, -1e30f}, {1e30f, 0, 1e30f}, 1},
    };
    ExpectErrorContaining("FrontLine on \"FrontLine(Clone)\"");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontLineWorld world({0, 0, 0}, {1, 0, 1}, c.pointsPerUnit);
        // The corners are replaced after the world is made but before Build(), which reads them
        // when it runs. The density has already gone in through the constructor.
        world.frontLine->FirstControlPoint = c.first;
        world.frontLine->SecondControlPoint = c.second;
        // Counted anew for each case, so that every refused rectangle has to report exactly one
        // error of its own.
        const size_t errors = log().errors().size();
        world.Build();
        Grid* frontLine = world.frontLine;
        EXPECT_EQ(log().errors().size(), errors + 1);
        EXPECT_EQ(frontLine->GridPointsCount(), 0);
        EXPECT_FALSE(frontLine->IsInit());
        for (const Vector3 point : {c.first, c.second, Vector3(0, 0, 0)}) {
            int x = -7, y = -7;
            EXPECT_FALSE(frontLine->TryGetGridPositionByPoint(point, x, y));
            EXPECT_EQ(x, 0);
            EXPECT_EQ(y, 0);
            Vector3 drawn;
            EXPECT_FALSE(frontLine->TryGetUnitDrawPosition(point, ArmyType::Neutral, drawn));
        }
        EXPECT_TRUE(frontLine->GetGridPoint(0, 0).Active);
        EXPECT_FALSE(frontLine->Raycast(0, 0, 0, 0, 5));
        EXPECT_EQ(frontLine->GetFrontMaxZ(), 0.0f);
        Object::Destroy(world.object);
    }
}

TEST_F(FrontLineGridTest, PointsOutsideTheGridReadAsOneNeutralOpenPoint) {
    FrontLineWorld world({0, 0, 0}, {4, 0, 4}, 1);
    world.Build();
    // Making every real point inactive and hostile exposes a lookup that clamps or wraps. In a
    // flat row-by-row index (4, 0) would be 0 * 4 + 4, the slot of (0, 1).
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            world.Point(x, y).Active = false;
            world.Point(x, y).Type = ArmyType::Enemy;
        }
    }
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {4, 4}, {-100000, 100000}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const FrontLineGridPoint& point = world.frontLine->GetGridPoint(x, y);
        EXPECT_TRUE(point.Active);
        EXPECT_EQ(point.Type, ArmyType::Neutral);
        EXPECT_EQ(point.BlockAction, BlockActions::Walk);
    }
}

// The walk is a staircase: from (0, 0) towards (3, 3) it takes (1, 0), (1, 1), (2, 1), (2, 2), (3,
// 2). maxDistance counts passes, and along x alone pass n arrives at x = n, so 4 finds the
// obstacle at (4, 0) and 3 stops short of it. With no passes even a blocked start goes unnoticed.
TEST_F(FrontLineGridTest, TheWalkStepsAlongXThenYAndStopsAtTheFirstInactivePoint) {
    FrontLineWorld world({0, 0, 0}, {8, 0, 8}, 1);  // 8 x 8 points
    world.Build();
    Grid* frontLine = world.frontLine;
    struct Case {
        const char* name;
        int blockX, blockY;
        int startX, startY, endX, endY, maxDistance;
        bool hit;
        int x, y;
    } cases[] = {
        {"x is stepped first", 1, 0, 0, 0, 3, 3, 10, true, 1, 0},
        {"then y: (0, 1) is never visited", 0, 1, 0, 0, 3, 3, 10, false, -1, -1},
        {"the diagonal", 2, 2, 0, 0, 3, 3, 10, true, 2, 2},
        {"backwards", 5, 6, 7, 7, 2, 2, 10, true, 5, 6},
        {"start on an obstacle", 0, 0, 0, 0, 3, 3, 10, true, 0, 0},
        {"the end point itself is never a hit", 3, 3, 0, 0, 3, 3, 10, false, -1, -1},
        {"along x alone, in the fourth pass", 4, 0, 0, 0, 6, 0, 4, true, 4, 0},
        {"out of passes", 4, 0, 0, 0, 6, 0, 3, false, -1, -1},
        {"no distance", 0, 0, 0, 0, 3, 3, 0, false, -1, -1},
        {"negative distance", 0, 0, 0, 0, 3, 3, -1, false, -1, -1},
        {"start outside", 0, 0, -1, 0, 3, 3, 10, false, -1, -1},
        {"start beyond the far edge", 0, 0, 8, 8, 0, 0, 10, false, -1, -1},
        {"walks off the grid towards an outside end", 6, 6, 0, 0, 9, 0, 20, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Point(c.blockX, c.blockY).Active = false;
        // A miss writes -1, -1 here, unlike the 0, 0 of TryGetGridPositionByPoint, so it cannot be
        // mistaken for a grid position.
        int x = -7, y = -7;
        EXPECT_EQ(frontLine->Raycast(c.startX, c.startY, c.endX, c.endY, c.maxDistance, x, y), c.hit);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(frontLine->Raycast(c.startX, c.startY, c.endX, c.endY, c.maxDistance), c.hit);
        // The cases share one grid, so the point is reopened to leave the next case with its own
        // obstacle alone.
        world.Point(c.blockX, c.blockY).Active = true;
    }
}

// A point is inside when a line from it along x crosses the outline an odd number of times. East
// of (3, 1) there is one crossing, at x 6; east of the notch's (3, 3) there are two, at x 4 and 6.
// Counting in only the south and east edges gives a point on a side shared by two rectangles to
// just one of them.
TEST(FrontLinePolygonTest, TheEvenOddTestCountsTheSouthAndEastEdgesIn) {
    // A U open to the north: x 0..6, z 0..4, the notch x 2..4 from z 2 up.
    const std::vector<Vector3> u{{0, 0, 0}, {6, 0, 0}, {6, 0, 4}, {4, 0, 4}, {4, 0, 2},
                                 {2, 0, 2}, {2, 0, 4}, {0, 0, 4}};
    struct Case {
        const char* name;
        Vector3 point;
        bool inside;
    } cases[] = {
        {"left arm", {1, 0, 3}, true},
        {"base", {3, 0, 1}, true},
        {"notch", {3, 0, 3}, false},
        {"y is ignored", {3, 100, 1}, true},
        {"west of it", {-1, 0, 1}, false},
        {"the south edge", {3, 0, 0}, true},
        {"the north edge", {1, 0, 4}, false},
        {"the west edge", {0, 0, 1}, false},
        {"the east edge", {6, 0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Grid::PointIsInsidePolygon(c.point, u), c.inside);
    }
    // Fewer than three points enclose nothing: (1, 1) lies right on the line between these two and
    // is still outside.
    EXPECT_FALSE(Grid::PointIsInsidePolygon({0, 0, 0}, std::vector<Vector3>{}));
    EXPECT_FALSE(Grid::PointIsInsidePolygon({1, 0, 1}, std::vector<Vector3>{{0, 0, 0}, {2, 0, 2}}));
}

TEST_F(FrontLineGridTest, APolygonComponentTestsItsOutlineInWorldSpace) {
    GameObject* object = GameObject::Create("Rock");
    // The offset tells the two spaces apart: the local box becomes x 9 .. 11 and z 19 .. 21, so
    // the world origin, which lies within the local numbers, must be outside.
    object->transform()->SetPosition({10, 3, 20});
    auto* polygon = object->AddComponent<Frontline::FrontLinePolygon>();
    polygon->SetLocalPoints(FrontLineWorld::Box(-1, -1, 1, 1));
    EXPECT_TRUE(polygon->PointIsInsidePolygon({10, 0, 20}));
    EXPECT_FALSE(polygon->PointIsInsidePolygon({0, 0, 0}));
    EXPECT_TRUE(Grid::PointIsInsidePolygon({10.5f, 0, 19.5f}, *polygon));

    polygon->Clear();
    EXPECT_EQ(polygon->LinesCount(), 0);
    // The height given is replaced by world height 0 before the point is made local: 0 - 3 = -3,
    // since the object stands at height 3.
    polygon->AddPointWorldSpace({9, 5, 19});
    EXPECT_EQ(polygon->LinesCount(), 0) << "one point is no line";
    EXPECT_EQ(polygon->LocalPoints()[0], Vector3(-1, -3, -1)) << "stored on the ground";
    polygon->AddPointWorldSpace({11, 0, 19});
    polygon->AddPointWorldSpace({11, 0, 21});
    EXPECT_EQ(polygon->LinesCount(), 3);
    EXPECT_EQ(polygon->GetLineEnd(2), polygon->GetLineStart(0)) << "the last line closes the outline";
    polygon->SetPointWorldSpace(2, {12, 9, 22});
    EXPECT_EQ(polygon->GetPointWorldSpace(2), Vector3(12, 0, 22)) << "the stored height is kept";
}

}  // namespace
