/*
 * Checks how obstacles cut holes into a baked surface and give the ground back. Each test places a
 * plug in the gap, changes its state, and asks for a path through the gap or for the surface under
 * a point. Creating, enabling, disabling and destroying an obstacle are expected to show in the
 * very next query, while a changed field or position needs a frame first, or a switch off and on.
 */
#include <engine/loop/World.h>
#include <engine/navigation/NavMesh.h>
#include <engine/navigation/NavMeshObstacle.h>

#include <gtest/gtest.h>
#include "tests/engine/navigation/NavTestSupport.h"
#include "tests/support/WorldTest.h"

using namespace NavTest;

namespace {

/// A floor split by a wall with one gap 3 wide at x = 0; paths from the
/// south to the north go through the gap unless something fills it.
class NavMeshCarving : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadProject();
        Floor({0, 0, 0}, 30, 20);
        // West covers x from -15 to -1.5 and East from 1.5 to 15, so they reach the floor's edges
        // and the gap is the sole way north. An agent of radius 0.5 has a strip 2 wide left in it.
        Block("West", {-8.25f, 0, 0}, {13.5f, 2, 1}, OBSTACLES);
        Block("East", {8.25f, 0, 0}, {13.5f, 2, 1}, OBSTACLES);
        Bake();
    }

    static NavMeshObstacle* Plug(const Vector3& at, NavMeshObstacleShape shape) {
        auto* obstacle = GameObject::Create("Plug")->AddComponent<NavMeshObstacle>();
        obstacle->transform()->SetPosition(at);
        obstacle->shape = shape;
        // Both shapes' measures are set whichever is used: a capsule 3 across just fills the gap,
        // a box 3.5 wide overlaps the walls.
        obstacle->radius = 1.5f;
        obstacle->size = {3.5f, 2, 2};
        obstacle->center = {0, 1, 0};
        obstacle->carving = true;
        return obstacle;
    }

    static NavMeshPathStatus Through() {
        NavMeshPath path;
        NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path);
        return path.status();
    }
};

}  // namespace

TEST_F(NavMeshCarving, ACarvingObstacleBlocksTheGapWhileEnabled) {
    for (NavMeshObstacleShape shape : {NavMeshObstacleShape::Capsule, NavMeshObstacleShape::Box}) {
        SCOPED_TRACE(shape == NavMeshObstacleShape::Box ? "box" : "capsule");
        ASSERT_EQ(Through(), NavMeshPathStatus::PathComplete);
        NavMeshObstacle* plug = Plug({0, 0, 0}, shape);
        EXPECT_EQ(Through(), NavMeshPathStatus::PathPartial);
        plug->SetEnabled(false);
        EXPECT_EQ(Through(), NavMeshPathStatus::PathComplete) << "disabling it gives the gap back at once";
        plug->SetEnabled(true);
        EXPECT_EQ(Through(), NavMeshPathStatus::PathPartial);
        Object::DestroyImmediate(plug->gameObject());
        EXPECT_EQ(Through(), NavMeshPathStatus::PathComplete);
    }
}

TEST_F(NavMeshCarving, FieldChangesAreSeenFromTheNextFrame) {
    NavMeshObstacle* plug = Plug({0, 0, 0}, NavMeshObstacleShape::Capsule);
    plug->carving = false;
    plug->SetEnabled(false);
    plug->SetEnabled(true);
    EXPECT_EQ(Through(), NavMeshPathStatus::PathComplete) << "an obstacle that does not carve";
    plug->carving = true;
    World::Step();
    EXPECT_EQ(Through(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavMeshCarving, AMovingObstacleCarvesWhereItStoodUntilItStopsUnlessToldOtherwise) {
    // A point counts as carved when no surface lies within 0.5 of it. The plug's radius of 1.5
    // keeps the surface's edge further off than that, and the two places are 6 apart, so neither
    // hole reaches the other.
    auto carved = [](const Vector3& at) {
        NavMeshHit hit;
        return !NavMesh::SamplePosition(at, hit, 0.5f, NavMesh::AllAreas);
    };
    const Vector3 before{0, 0, 0}, after{0, 0, 6};
    for (bool onlyStationary : {true, false}) {
        SCOPED_TRACE(onlyStationary ? "carves only when stationary" : "carves while moving");
        NavMeshObstacle* plug = Plug(before, NavMeshObstacleShape::Capsule);
        plug->carveOnlyStationary = onlyStationary;
        ASSERT_TRUE(carved(before));
        ASSERT_FALSE(carved(after));

        World::Step();
        plug->transform()->SetPosition(after);
        World::Step();
        EXPECT_EQ(carved(before), onlyStationary) << "in the frame it moved";
        EXPECT_EQ(carved(after), !onlyStationary);
        World::Step();
        EXPECT_FALSE(carved(before)) << "once it stood still";
        EXPECT_TRUE(carved(after));
        Object::DestroyImmediate(plug->gameObject());
        ASSERT_FALSE(carved(after));
    }
}

TEST_F(NavMeshCarving, ABoxTurnsWithItsObject) {
    // Long across the gap it fills it; turned a quarter it leaves room at both sides.
    NavMeshObstacle* plug = Plug({0, 0, 0}, NavMeshObstacleShape::Box);
    // Lengthwise the box spans 4, more than the gap's 3. Turned, it takes x from -0.2 to 0.2 and
    // leaves 1.3 on each side, which is 0.3 once an agent's radius is kept from both box and wall.
    plug->size = {4, 2, 0.4f};
    EXPECT_EQ(Through(), NavMeshPathStatus::PathPartial);
    plug->SetEnabled(false);
    plug->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    plug->SetEnabled(true);
    EXPECT_EQ(Through(), NavMeshPathStatus::PathComplete);
}
