/*
 * Bakes surfaces from colliders and probes which points they cover, for empty scenes, layer masks,
 * two agent kinds, several surfaces of one kind and colliders that are turned, scaled or made of
 * triangles. Colliders have to stand before the bake that should see them, since a surface keeps
 * what it found until it is rebuilt. Probes reach only a short way, so a point inside a hole is
 * not answered by ground beside it.
 */
#include <engine/core/LogCapture.h>
#include <engine/navigation/NavMesh.h>
#include <engine/navigation/NavMeshSurface.h>
#include <engine/physics/MeshCollider.h>
#include <engine/physics/SphereCollider.h>

#include <gtest/gtest.h>
#include "tests/engine/navigation/NavTestSupport.h"
#include "tests/support/WorldTest.h"

#include <cmath>

using namespace NavTest;

namespace {

class NavMeshSurfaceBake : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadProject();
    }

    static int Warnings(const LogCapture& log) {
        int count = 0;
        for (const LogEntry& e : log.entries()) count += e.type == LogType::Warning ? 1 : 0;
        return count;
    }

    static bool OnSurface(const Vector3& point, int agent = 0) {
        NavMeshHit hit;
        // The reach of 0.3 stays below the smallest agent radius of 0.5, so even a point on an
        // obstacle's face finds no surface beyond the margin.
        return NavMesh::SamplePosition(point, hit, 0.3f, NavMeshQueryFilter{agent, NavMesh::AllAreas});
    }
};

}  // namespace

TEST_F(NavMeshSurfaceBake, NothingToStandOnGivesAnEmptySurfaceAndOneWarning) {
    struct Case {
        const char* what;
        void (*build)();
    };
    const Case cases[] = {
        {"empty scene", [] {}},
        {"floor on a layer outside the mask", [] { Floor({0, 0, 0}, 10, 10, 0); }},
        {"only a trigger", [] { Floor({0, 0, 0}, 10, 10)->SetIsTrigger(true); }},
        {"a wall too steep to walk", [] {
             auto* wall = GameObject::Create("Wall")->AddComponent<MeshCollider>();
             wall->gameObject()->SetLayer(GROUND);
             wall->SetMesh({{0, 0, 0}, {0, 5, 0}, {0, 5, 5}, {0, 0, 5}}, {0, 1, 2, 0, 2, 3});
         }},
        {"a sliver thinner than a cell", [] { Floor({0, 0, 0}, 0.01f, 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Colliders and surfaces of the case before would be baked along, so each case starts in a
        // fresh world and loads the project again.
        WorldTest::TearDown();
        WorldTest::SetUp();
        LoadProject();
        c.build();
        LogCapture log;
        NavMeshSurface* surface = Bake();
        EXPECT_EQ(Warnings(log), 1);
        EXPECT_TRUE(log.Contains("empty surface"));
        EXPECT_TRUE(log.errors().empty());
        // An empty result is still data: the surface counts as built, and only the queries find
        // nothing.
        EXPECT_TRUE(surface->hasData());
        EXPECT_FALSE(OnSurface({0, 0, 0}));
        NavMeshPath path;
        EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
    }
}

TEST_F(NavMeshSurfaceBake, OnlyCollidersOnTheMaskStandInTheWay) {
    Floor({0, 0, 0}, 20, 20);
    Block("Counted", {-5, 0, 0}, {2, 2, 2}, OBSTACLES);
    Block("Ignored", {5, 0, 0}, {2, 2, 2}, 0);
    SphereCollider* ball = GameObject::Create("Ball")->AddComponent<SphereCollider>();
    ball->gameObject()->SetLayer(OBSTACLES);
    // The centre is 0.5 up and the radius 1, so the ball reaches through the floor's top and
    // leaves no room to stand beneath it.
    ball->transform()->SetPosition({0, 0.5f, 5});
    ball->SetRadius(1.0f);
    Bake();

    EXPECT_FALSE(OnSurface({-5, 0, 0})) << "an obstacle on the mask is cut out";
    EXPECT_TRUE(OnSurface({5, 0, 0})) << "one off the mask is walked through";
    EXPECT_FALSE(OnSurface({0, 0, 5})) << "spheres are collected too";
    EXPECT_TRUE(OnSurface({0, 0, -5}));
}

TEST_F(NavMeshSurfaceBake, EachAgentKindKeepsItsOwnRadiusFromWalls) {
    Floor({0, 0, 0}, 20, 20);
    // Two walls with a gap 2.6 wide between x = -1.3 and 1.3: wide enough
    // for radius 0.5, too narrow for radius 1.
    Block("Left", {-5.65f, 0, 0}, {8.7f, 2, 1}, OBSTACLES);
    Block("Right", {5.65f, 0, 0}, {8.7f, 2, 1}, OBSTACLES);
    Bake(0);
    Bake(1);

    NavMeshPath small, large;
    NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMeshQueryFilter{0, NavMesh::AllAreas}, small);
    NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMeshQueryFilter{1, NavMesh::AllAreas}, large);
    EXPECT_EQ(small.status(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(PathLength(small), 10.0f, 0.3f) << "the small kind goes straight through the gap";
    EXPECT_EQ(large.status(), NavMeshPathStatus::PathPartial) << "the large kind cannot pass";

    // The floor ends at x = 10, so the small kind's surface reaches 9.5 and the large kind's 9,
    // with 9.3 between them.
    EXPECT_TRUE(OnSurface({9.3f, 0, 5}, 0));
    EXPECT_FALSE(OnSurface({9.3f, 0, 5}, 1)) << "the large kind stays 1 from the floor's edge";
}

TEST_F(NavMeshSurfaceBake, TheLaterBuiltEnabledSurfaceOfAKindAnswers) {
    Floor({0, 0, 0}, 10, 10);
    NavMeshSurface* first = Bake();
    Block("Block", {0, 0, 0}, {3, 2, 3}, OBSTACLES);
    NavMeshSurface* second = Bake();
    EXPECT_FALSE(OnSurface({0, 0, 0})) << "the second bake sees the block";

    second->SetEnabled(false);
    // The first surface was baked before the block stood there and still covers the origin.
    EXPECT_TRUE(OnSurface({0, 0, 0})) << "a disabled surface leaves the queries; the first answers again";
    second->SetEnabled(true);
    EXPECT_FALSE(OnSurface({0, 0, 0}));

    Object::DestroyImmediate(second->gameObject());
    EXPECT_TRUE(OnSurface({0, 0, 0})) << "a destroyed surface leaves them too";
    first->RemoveData();
    EXPECT_FALSE(first->hasData());
    EXPECT_FALSE(OnSurface({2, 0, 2}));
    // The block outlived the second surface, so this bake sees it: with the radius the hole
    // reaches 2 from the origin, and 3.5 lies between that and the baked edge at 4.5.
    first->BuildNavMesh();
    EXPECT_FALSE(OnSurface({0, 0, 0})) << "rebuilding replaces the old data";
    EXPECT_TRUE(OnSurface({3.5f, 0, 3.5f}));
}

TEST_F(NavMeshSurfaceBake, RotatedScaledAndMeshCollidersBakeInWorldSpace) {
    // A ramp of a mesh, authored with downward-facing triangles, and a floor
    // made of a unit box scaled and turned.
    GameObject* floor = GameObject::Create("Floor");
    floor->SetLayer(GROUND);
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    floor->transform()->SetLocalScale({4, 1, 20});
    floor->AddComponent<BoxCollider>();
    auto* plate = GameObject::Create("Plate")->AddComponent<MeshCollider>();
    plate->gameObject()->SetLayer(GROUND);
    plate->transform()->SetPosition({20, 0, 0});
    plate->SetMesh({{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}}, {0, 2, 1, 0, 3, 2});
    Bake();

    // Turned by 45 degrees, the side of length 20 runs along x = z. The point (5, 5) is about 7.1
    // from the centre along it, within the half length of 10, while (5, -5) is as far across,
    // where the half width is only 2.
    EXPECT_TRUE(OnSurface({5, 0, 5})) << "along the turned floor's long axis";
    EXPECT_FALSE(OnSurface({5, 0, -5}));
    EXPECT_TRUE(OnSurface({21, 0, 1})) << "mesh triangles face up whatever their winding";
}
