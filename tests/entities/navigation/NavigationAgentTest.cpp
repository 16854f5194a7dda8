/*
 * Walks agents over a freshly baked square floor and checks their carved hole, their paths, their
 * turning and how they follow a target. An agent cuts a hole in the mesh where it stands, so its
 * paths have to begin outside that hole. Some tests let the world's frames move the agent; others
 * call its update by hand with a fixed time step, to have exact numbers.
 */
#include "entities/navigation/Bot.h"
#include "entities/navigation/NavigationAgentBase.h"

#include "core/util/Debug.h"

#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/navigation/NavMesh.h>
#include <engine/navigation/NavMeshObstacle.h>
#include <engine/navigation/NavMeshSurface.h>
#include <engine/physics/BoxCollider.h>
#include <engine/resources/ProjectSettings.h>

#include <gtest/gtest.h>
#include "tests/engine/navigation/NavTestSupport.h"
#include "tests/support/WorldTest.h"

#include <string>

using namespace Vantu::Entities;

namespace {

using NavTest::GROUND;

class NavigationAgent : public WorldTest {
protected:
    // The floor has to exist before the bake, which builds the mesh from the ground layer alone.
    void SetUp() override {
        WorldTest::SetUp();
        NavTest::LoadProject();
        NavTest::Floor({0, 0, 0}, 20, 20);
        NavTest::Bake(0, 1 << GROUND);
    }

    template <class T>
    static T* Agent(const Vector3& at) {
        GameObject* go = GameObject::Create("Walker");
        // Placed before the component is added, so the agent wakes where it is meant to stand.
        go->transform()->SetPosition(at);
        return go->AddComponent<T>();
    }

    // Mesh within 0.3 of the point counts, so a false answer means a gap around it and not just a
    // small inaccuracy.
    static bool OnMesh(const Vector3& at) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(at, hit, 0.3f, NavMesh::AllAreas);
    }
};

}  // namespace

TEST_F(NavigationAgent, ANewAgentCarriesItsCarvingCapsuleOnItsObstacleChild) {
    auto* agent = Agent<NavigationAgentBase>({2, 0, 2});
    Transform* child = agent->transform()->Find("Obstacle");
    ASSERT_NE(child, nullptr);
    auto* obstacle = child->gameObject()->GetComponent<NavMeshObstacle>();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->shape, NavMeshObstacleShape::Capsule);
    EXPECT_FLOAT_EQ(obstacle->radius, 0.2f);
    EXPECT_FLOAT_EQ(obstacle->height, 1.0f);
    EXPECT_TRUE(obstacle->carving);
    EXPECT_FALSE(obstacle->carveOnlyStationary);
    EXPECT_EQ(child->localPosition(), Vector3::zero());
    EXPECT_FLOAT_EQ(agent->Offset(), 0.2f + 0.01f + 0.5f);
    EXPECT_FALSE(OnMesh({2, 0, 2})) << "it stands in its own hole";

    // The obstacle pointer was taken before this change. Seeing the new radius through it, with
    // still one child, shows that validating again updates the old obstacle and adds no other.
    agent->carveSettings().Radius = 1.0f;
    agent->OnValidate();
    EXPECT_FLOAT_EQ(obstacle->radius, 1.0f) << "a second validation keeps the child and applies the settings";
    EXPECT_EQ(agent->transform()->childCount(), 1);
}

TEST_F(NavigationAgent, PathsStartAtTheEdgeOfItsOwnHoleAndItArrivesOnce) {
    // The arrival message is looked for in the log at the end, so debug mode and the capture are
    // both started before the walk.
    Debug::SetDebugMode(true);
    LogCapture log;
    auto* bot = Agent<Bot>({0, 0, -3});
    World::Step();  // Start subscribes the arrival report
    ASSERT_TRUE(bot->GoTo(Vector3{0, 0, 3}));
    ASSERT_GE(bot->points().size(), 2u);
    // The offset is 0.71, so the path from z = -3 should begin near z = -2.29.
    EXPECT_NEAR(bot->points().front().z, -3.0f + bot->Offset(), 0.15f) << "the start is just outside the hole";
    EXPECT_NEAR(bot->points().back().z, 3.0f, 0.15f);

    int arrivals = 0;
    bot->OnGotPosition += Handler<>::Closure(1, [&arrivals] { ++arrivals; }, "count arrivals");
    // The frame limit makes a bot that never arrives fail the test instead of hanging it.
    for (int frame = 0; frame < 1200 && bot->IsMoving; ++frame) World::Step();
    EXPECT_FALSE(bot->IsMoving);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(bot->currentSpeed(), 0.0f);
    EXPECT_NEAR(bot->transform()->position().z, 3.0f, 1.2f);
    EXPECT_TRUE(log.Contains("Walker got Position (0.00, 0.00, 3.00)"));
    // Further frames at the goal would raise the count if arrival were reported on each of them.
    for (int frame = 0; frame < 10; ++frame) World::Step();
    EXPECT_EQ(arrivals, 1);
}

TEST_F(NavigationAgent, FacingAwayItTurnsOnTheSpotAndSlowsDown) {
    auto* agent = Agent<NavigationAgentBase>({0, 0, 0});
    agent->moveSettings().UpdateInFixedUpdate = true;  // only the test's own steps move it
    ASSERT_TRUE(agent->GoTo(Vector3{0, 0, 6}));
    // Ten updates make one second of walking straight ahead, enough to get above a speed of 3
    // before the agent is sent back.
    for (int i = 0; i < 10; ++i) agent->UpdateAgent(0.1f);
    const float speed = agent->currentSpeed();
    ASSERT_GT(speed, 3.0f);

    // The small step to the right settles which way it turns, so the forward's x must grow. A goal
    // exactly behind would leave the side open.
    ASSERT_TRUE(agent->GoTo(Vector3{1, 0, -5}));  // behind, a little to the right
    const Vector3 at = agent->transform()->position();
    const float before = agent->transform()->forward().x;
    agent->UpdateAgent(0.1f);
    EXPECT_EQ(agent->transform()->position(), at) << "no step while facing away";
    // One update of 0.1 s takes off a fifth: a speed of 4 would fall to 3.2. It does not stop
    // dead, even though the position stays the same.
    EXPECT_NEAR(agent->currentSpeed(), speed * 0.8f, 1e-3f) << "slows by the acceleration's fraction";
    EXPECT_GT(agent->transform()->forward().x, before) << "turns towards the new corner";

    // Starts at 1 for the update already made above. The loop ends with the first change of
    // position, or at 50 if it never walks.
    int turning = 1;
    while (agent->transform()->position() == at && turning < 50) {
        agent->UpdateAgent(0.1f);
        ++turning;
    }
    EXPECT_LT(turning, 50) << "once turned, it walks again";
    EXPECT_LT(agent->transform()->position().z, at.z);
}

// Lets the agent reach its target, then moves the target and expects a new walk without another
// call of GoTo.
TEST_F(NavigationAgent, AFollowerSetsOffAgainWhenItsTargetMovesAway) {
    auto* agent = Agent<NavigationAgentBase>({0, 0, -4});
    agent->moveSettings().UpdateInFixedUpdate = true;
    Transform* target = GameObject::Create("Target")->transform();
    target->SetPosition({0, 0, -1});
    ASSERT_TRUE(agent->GoTo(target, true, true));
    // At most 200 updates of 0.05 s, which is ten seconds for a distance of three units.
    for (int i = 0; i < 200 && agent->IsMoving; ++i) agent->UpdateAgent(0.05f);
    ASSERT_FALSE(agent->IsMoving);
    EXPECT_FALSE(agent->NotNearLockedTarget());

    target->SetPosition({0, 0, 6});
    EXPECT_TRUE(agent->NotNearLockedTarget());
    // A single update is enough for the agent to notice the distance, start moving and take the
    // target's new place as its goal.
    agent->UpdateAgent(0.05f);
    EXPECT_TRUE(agent->IsMoving);
    EXPECT_NEAR(agent->targetPosition().z, 6.0f, 1e-4f);
}
