/*
 * Puts paths, nearest-point samples and rays to surfaces baked from simple floors and walls, and
 * compares the answers with positions worked out from the geometry. The fixture loads the
 * project's agent kinds and areas; a test lays its own colliders and must do so before it bakes.
 * Expected edges lie one agent radius inside a floor or outside a wall, with about 0.2 allowed for
 * the bake. Failed queries are checked both for their return value and for what they leave in the
 * result.
 */
#include <engine/core/LogCapture.h>
#include <engine/navigation/NavMesh.h>

#include <gtest/gtest.h>
#include "tests/engine/navigation/NavTestSupport.h"
#include "tests/support/WorldTest.h"

#include <array>
#include <cmath>

using namespace NavTest;

namespace {

class NavMeshQueries : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadProject();
    }
};

}  // namespace

TEST_F(NavMeshQueries, PathAroundABoxKeepsTheAgentsRadiusFromIt) {
    Floor({0, 0, 0}, 20, 20);
    // A wall across the straight line from (0, 0, -6) to (0, 0, 6).
    Block("Wall", {0, 0, 0}, {8, 2, 1}, OBSTACLES);
    Bake();

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners().size(), 3u) << "the path must bend round the wall";
    EXPECT_NEAR(path.corners().front().x, 0.0f, 0.2f);
    EXPECT_NEAR(path.corners().back().z, 6.0f, 0.2f);
    for (const Vector3& corner : path.corners()) {
        const bool besideWall = std::fabs(corner.z) < 1.0f;
        if (besideWall) {
            EXPECT_GE(std::fabs(corner.x), 4.0f + 0.5f - 0.2f) << "a corner cuts into the wall's margin";
        }
    }
    // No stretch of the path cuts into the wall or close along it.
    for (std::size_t i = 1; i < path.corners().size(); ++i) {
        for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
            const Vector3 p = Vector3::Lerp(path.corners()[i - 1], path.corners()[i], t);
            // This box is the wall grown by its margin, 4.5 by 1.0, less 0.2 each way, so a leg
            // that runs along the margin does not fail.
            EXPECT_FALSE(std::fabs(p.x) < 4.3f && std::fabs(p.z) < 0.8f) << "at " << p.x << ", " << p.z;
        }
    }
    EXPECT_GT(PathLength(path), 12.0f);

    // The path has at least three corners, so an array of two shows that the copy stops at the
    // room given and returns the number written.
    std::array<Vector3, 2> firstTwo;
    EXPECT_EQ(path.GetCornersNonAlloc(firstTwo), 2);
    EXPECT_EQ(firstTwo[1].x, path.corners()[1].x);
}

TEST_F(NavMeshQueries, SamplePositionFindsTheSurfaceOnlyWithinTheDistance) {
    Floor({0, 0, 0}, 10, 10);
    Bake();
    // From a height of 1.5 the floor is found within 2 but not within 1. From x = 6.5 the baked
    // edge at 4.5 is 2 away, so 3 reaches it and 1.5 does not. A negative distance finds nothing
    // even for a point on the floor.
    struct Case {
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 expected;
    };
    // The baked edge is one radius (0.5) inside the floor's edge at x = 5.
    const Case cases[] = {
        {{1, 0, 1}, 0.5f, true, {1, 0, 1}},
        {{1, 1.5f, 1}, 2.0f, true, {1, 0, 1}},
        {{1, 1.5f, 1}, 1.0f, false, {}},
        {{6.5f, 0, 0}, 3.0f, true, {4.5f, 0, 0}},
        {{6.5f, 0, 0}, 1.5f, false, {}},
        {{0, 0, 0}, -1.0f, false, {}},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.found)
            << c.source.x << "," << c.source.y << " within " << c.maxDistance;
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.2f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.2f);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, hit.position), 1e-4f);
        EXPECT_EQ(hit.mask, 1 << NavMesh::GetAreaFromName("Walkable"));
    }
    NavMeshHit masked;
    EXPECT_FALSE(NavMesh::SamplePosition({1, 0, 1}, masked, 1.0f, 1 << NavMesh::GetAreaFromName("Jump")))
        << "an area mask without Walkable finds nothing on a walkable floor";
}

TEST_F(NavMeshQueries, PathToAnIslandIsPartialAndEndsAtTheEdgeFacingIt) {
    Floor({0, 0, 0}, 10, 10);
    Floor({12, 0, 0}, 6, 6);  // 4 apart: no agent crosses
    Bake();

    NavMeshPath path;
    // A partial path still returns true, so callers must look at the status to learn whether the
    // target was reached. The near floor ends at x = 5 and its baked edge at 4.5.
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {12, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners().empty());
    EXPECT_NEAR(path.corners().back().x, 4.5f, 0.3f) << "the partial path stops at the near floor's edge";
    EXPECT_LT(std::fabs(path.corners().back().z), 4.5f);
}

TEST_F(NavMeshQueries, WithoutASurfaceEveryQueryFindsNothing) {
    Floor({0, 0, 0}, 10, 10);
    Bake(0);  // kind 1 has no surface
    const NavMeshQueryFilter large{1, NavMesh::AllAreas};

    NavMeshPath path;
    // The path starts out complete with one corner, so the checks below show that a failed call
    // clears what an earlier one left.
    const Vector3 staleCorner{1, 0, 1};
    path.Set(NavMeshPathStatus::PathComplete, std::span<const Vector3>(&staleCorner, 1));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, large, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 5.0f, large));
    EXPECT_FALSE(hit.hit);
    EXPECT_FALSE(NavMesh::Raycast({0, 0, 0}, {1, 0, 1}, hit, large));
    EXPECT_FALSE(hit.hit);

    // A point far off every surface, or not a point at all, gives an
    // invalid path on a surface too, never corners at NaN or the origin.
    const float nan = std::nanf("");
    for (const Vector3& target : {Vector3{40, 0, 40}, Vector3{nan, 0, 0}}) {
        EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, target, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(path.corners().empty());
        EXPECT_FALSE(NavMesh::CalculatePath(target, {1, 0, 1}, NavMesh::AllAreas, path));
        EXPECT_FALSE(NavMesh::SamplePosition(target, hit, 5.0f, NavMesh::AllAreas));
    }
}

TEST_F(NavMeshQueries, RaycastStopsAtTheSurfacesEdge) {
    Floor({0, 0, 0}, 10, 10);
    Block("Wall", {0, 0, 2}, {10, 2, 1}, OBSTACLES);
    Bake();

    NavMeshHit hit;
    // The wall's near face is at z = 1.5 and the surface ends at 1, so the ray from -2 runs 3
    // before it stops.
    EXPECT_TRUE(NavMesh::Raycast({0, 0, -2}, {0, 0, 4}, hit, NavMeshQueryFilter{}));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, 2.0f - 0.5f - 0.5f, 0.2f) << "blocked one radius before the wall's face";
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 3.0f, 0.2f);

    // An unobstructed ray returns false yet still sets hit.hit and gives its end point. Without a
    // surface both are false, so hit.hit tells the two cases apart.
    EXPECT_FALSE(NavMesh::Raycast({0, 0, -2}, {3, 0, -3}, hit, NavMeshQueryFilter{}));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, 3.0f, 1e-3f);
}

TEST_F(NavMeshQueries, AgentKindsAndAreasComeFromTheProject) {
    ASSERT_EQ(NavMesh::GetSettingsCount(), 2);
    const NavMeshBuildSettings large = NavMesh::GetSettingsByID(1);
    EXPECT_EQ(large.agentTypeID, 1);
    EXPECT_EQ(large.name, "Large");
    EXPECT_FLOAT_EQ(large.agentRadius, 1.0f);
    EXPECT_FLOAT_EQ(large.agentClimb, 0.5f);
    EXPECT_EQ(NavMesh::GetSettingsByIndex(0).name, "Humanoid");
    // Unknown ids and an index equal to the count give settings whose agentTypeID is -1 instead of
    // failing. Area names are matched with their case, so walkable in small letters is unknown.
    EXPECT_EQ(NavMesh::GetSettingsByID(7).agentTypeID, -1);
    EXPECT_EQ(NavMesh::GetSettingsByIndex(2).agentTypeID, -1);
    EXPECT_EQ(NavMesh::GetSettingsNameFromID(7), "");
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    EXPECT_EQ(NavMesh::GetAreaFromName("walkable"), -1);
}
