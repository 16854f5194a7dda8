/*
 * Bakes a floor with a wall across its middle, gives an agent a destination on the far side and
 * steps the world frame by frame to see how it walks there. The fixture builds and bakes the scene
 * before it adds the agent, and both tests start from (0, 0, -6) at speed 6. A frame is a sixtieth
 * of a second, so the agent covers 0.1 a frame.
 */
#include <engine/loop/World.h>
#include <engine/navigation/NavMesh.h>
#include <engine/navigation/NavMeshAgent.h>

#include <gtest/gtest.h>
#include "tests/engine/navigation/NavTestSupport.h"
#include "tests/support/WorldTest.h"

#include <cmath>

using namespace NavTest;

namespace {

class NavMeshAgentWalk : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadProject();
        Floor({0, 0, 0}, 20, 20);
        Block("Wall", {0, 0, 0}, {8, 2, 1}, OBSTACLES);
        Bake();
        agent = GameObject::Create("Walker")->AddComponent<NavMeshAgent>();
        agent->transform()->SetPosition({0, 0, -6});
        agent->speed = 6.0f;
    }

    NavMeshAgent* agent = nullptr;
};

}  // namespace

TEST_F(NavMeshAgentWalk, WalksRoundTheWallAndStopsShortByTheStoppingDistance) {
    agent->stoppingDistance = 1.0f;
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    ASSERT_TRUE(agent->hasPath());
    const float total = agent->remainingDistance();
    EXPECT_GT(total, 12.0f);

    World::Step();
    EXPECT_NEAR(agent->remainingDistance(), total - 6.0f / 60.0f, 1e-3f) << "speed × frame time per frame";
    EXPECT_NEAR(agent->velocity().magnitude(), 6.0f, 1e-2f);
    // The wall spans x from -4 to 4 and z from -0.5 to 0.5. With radius 0.5 the path passes it at
    // about x = 4.5, so 4.3 leaves 0.2 for the coarseness of the bake. 600 frames allow 60 units
    // of walking, far more than the detour needs.
    float nearestToWall = 1.0e9f;
    for (int frame = 0; frame < 600 && agent->hasPath(); ++frame) {
        World::Step();
        const Vector3 p = agent->transform()->position();
        if (std::fabs(p.z) < 0.5f) nearestToWall = std::min(nearestToWall, std::fabs(p.x));
    }
    EXPECT_FALSE(agent->hasPath()) << "arrived";
    EXPECT_GE(nearestToWall, 4.3f) << "it went round the wall, not through it";
    EXPECT_NEAR(Vector3::Distance(agent->transform()->position(), {0, 0, 6}), 1.0f, 0.05f);
}

TEST_F(NavMeshAgentWalk, StoppedItHoldsItsPathAndAFailedDestinationKeepsTheOldOne) {
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    agent->isStopped = true;
    World::Step();
    EXPECT_EQ(agent->transform()->position(), Vector3(0, 0, -6));
    EXPECT_TRUE(agent->hasPath());

    const std::size_t corners = agent->path().corners().size();
    // The floor ends at 10, so this fails, and the agent must keep the earlier corners and
    // destination.
    EXPECT_FALSE(agent->SetDestination({50, 0, 50})) << "off every surface";
    EXPECT_EQ(agent->path().corners().size(), corners);
    EXPECT_EQ(agent->destination(), Vector3(0, 0, 6));

    agent->isStopped = false;
    World::Step();
    EXPECT_NE(agent->transform()->position(), Vector3(0, 0, -6));
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}
