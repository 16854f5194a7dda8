/*
 * Checks where a unit being placed is drawn: TryGetUnitDrawPosition maps the finger to a grid
 * point, looks up to two points away on either axis for the nearest active point of the asked
 * side, and leans from it towards the finger by its weight. The fixture builds one open grid per
 * test, and Hold writes owners and weights straight into it, so no units or towers are involved.
 */
#include "battle/frontline/FrontLine.h"

#include "tests/support/FrontLineWorld.h"

#include <memory>
#include <string>

using namespace Vantu;
using TestSupport::FrontLineWorld;
using Grid = Vantu::Frontline::FrontLine;

namespace {

class FrontLineQueriesTest : public TestSupport::FrontLineTest {
protected:
    void SetUp() override {
        TestSupport::FrontLineTest::SetUp();
        world = std::make_unique<FrontLineWorld>(Vector3(0, 0, 0), Vector3(14, 0, 14), 1);  // 14 x 14, 14/13 apart
        world->Build();
    }
    // Undoes SetUp in reverse: the world goes before the base fixture that was set up ahead of it.
    void TearDown() override {
        world.reset();
        TestSupport::FrontLineTest::TearDown();
    }

    void Hold(int x, int y, ArmyType side, float weight = 1.0f) {
        world->Point(x, y).Type = side;
        world->Point(x, y).Weight = weight;
    }
    Vector3 At(int x, int y) { return world->frontLine->GetGridPoint(x, y).Position; }

    std::unique_ptr<FrontLineWorld> world;
};

// The lean is a direction times 0.5 times the weight, so the finger's distance does not limit it:
// with the finger 0.1 away, full weight still moves the result 0.5, past the finger.
TEST_F(FrontLineQueriesTest, TheDrawPositionLeansFromTheNearestHeldPointTowardsTheFingerByItsWeight) {
    const Vector3 finger = At(6, 6) + Vector3(0.1f, 0, 0);
    struct Case {
        const char* name;
        int x, y;
        float weight;
        Vector3 expected;
    } cases[] = {
        {"firmly held: half a unit towards the finger", 6, 6, 1.0f, At(6, 6) + Vector3(0.5f, 0, 0)},
        {"loosely held: less", 6, 6, 0.5f, At(6, 6) + Vector3(0.25f, 0, 0)},
        {"not held at all: the point itself", 6, 6, 0.0f, At(6, 6)},
        {"two points away", 4, 6, 1.0f, At(4, 6) + (finger - At(4, 6)).normalized() * 0.5f},
        {"two points away on the diagonal", 8, 8, 1.0f, At(8, 8) + (finger - At(8, 8)).normalized() * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.x, c.y, ArmyType::Player, c.weight);
        Vector3 result;
        EXPECT_TRUE(world->frontLine->TryGetUnitDrawPosition(finger, ArmyType::Player, result));
        EXPECT_NEAR((result - c.expected).magnitude(), 0.0f, 1e-5f);
        // Released again, or a nearer point from an earlier case would win the next search.
        Hold(c.x, c.y, ArmyType::Neutral, 0.0f);
    }
    // Finger and point coincide here, so the offset has no length and gives no direction to lean
    // in.
    Hold(6, 6, ArmyType::Player);
    Vector3 onPoint;
    EXPECT_TRUE(world->frontLine->TryGetUnitDrawPosition(At(6, 6), ArmyType::Player, onPoint));
    EXPECT_EQ(onPoint, At(6, 6)) << "a finger on the point stays there";
}

TEST_F(FrontLineQueriesTest, NoHeldPointOfTheSideWithinTwoPointsLeavesTheFingerWhereItIs) {
    const Vector3 finger = At(6, 6);
    Hold(9, 6, ArmyType::Player);  // three points away
    Hold(6, 9, ArmyType::Player);
    Hold(6, 7, ArmyType::Enemy);   // near, but the other side's
    Hold(7, 6, ArmyType::Player);
    world->Point(7, 6).Active = false;  // near, but an obstacle
    // Filled with other numbers to show that a failed search still writes the finger's position.
    Vector3 result(1, 2, 3);
    EXPECT_FALSE(world->frontLine->TryGetUnitDrawPosition(finger, ArmyType::Player, result));
    EXPECT_EQ(result, finger);
    EXPECT_TRUE(world->frontLine->TryGetUnitDrawPosition(finger, ArmyType::Enemy, result));

    // The held point (0, 6) is only about 1.1 units away, yet a finger off the grid maps to no
    // point and so starts no search.
    const Vector3 outside(-1, 0, 6);
    Hold(0, 6, ArmyType::Player);
    EXPECT_FALSE(world->frontLine->TryGetUnitDrawPosition(outside, ArmyType::Player, result));
    EXPECT_EQ(result, outside);
}

TEST_F(FrontLineQueriesTest, TheDrawSearchStaysOnTheGridAtItsCorners) {
    struct Case {
        int fingerX, fingerY, heldX, heldY;
    } cases[] = {{0, 0, 2, 2}, {13, 13, 11, 11}, {0, 13, 1, 12}, {13, 0, 13, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fingerX) + "," + std::to_string(c.fingerY));
        // Weight 0 removes the lean, so the result can be compared exactly with the held point.
        Hold(c.heldX, c.heldY, ArmyType::Enemy, 0.0f);
        Vector3 result;
        EXPECT_TRUE(world->frontLine->TryGetUnitDrawPosition(At(c.fingerX, c.fingerY), ArmyType::Enemy, result));
        EXPECT_EQ(result, At(c.heldX, c.heldY));
        Hold(c.heldX, c.heldY, ArmyType::Neutral, 0.0f);
    }
}

TEST_F(FrontLineQueriesTest, EqualDistancesKeepTheFirstPointFoundColumnsOutermost) {
    // Two held points set exactly one unit diagonal either side of the finger.
    const Vector3 finger = At(6, 6);
    // Both offsets square to 1 + 1 = 2, and a later point must be strictly nearer to replace the
    // one already found. Moving Position leaves the grid indices alone, so the scan order stays as
    // it was.
    Hold(7, 5, ArmyType::Player, 0.0f);
    Hold(5, 7, ArmyType::Player, 0.0f);
    world->Point(7, 5).Position = finger + Vector3(1, 0, -1);
    world->Point(5, 7).Position = finger + Vector3(-1, 0, 1);
    Vector3 result;
    ASSERT_TRUE(world->frontLine->TryGetUnitDrawPosition(finger, ArmyType::Player, result));
    EXPECT_EQ(result, world->Point(5, 7).Position) << "column 5 is scanned before column 7, though row 5 comes before row 7";
}

}  // namespace
