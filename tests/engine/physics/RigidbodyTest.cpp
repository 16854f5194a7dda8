/*
 * Runs bodies through the simulation and compares their transforms and velocities with simple
 * mechanics. Dynamic bodies fall, land, and obey forces, mass and constraints, and the step writes
 * their pose back to the transform. Kinematic ones move only by request or through their
 * transform, and values set on an inactive body take effect once it is activated.
 */
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/physics/Physics.h>
#include <engine/physics/Rigidbody.h>

#include <gtest/gtest.h>
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/WorldTest.h"

using namespace PhysicsTest;
using Rigidbodies = WorldTest;

TEST_F(Rigidbodies, AFallingBodyLandsOnAStaticBoxAndItsTransformFollows) {
    // The top of the box is at -0.5 + 0.5 = 0, so a ball of radius 0.5 comes to rest with its
    // centre at 0.5.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = Place("Ball", {0, 5, 0});
    ball->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();

    World::StepSeconds(0.5f);
    float fallen = ball->transform()->position().y;
    // Half a second of free fall covers about 1.2 m, down to roughly 3.8, at close to 4.9 m/s.
    EXPECT_LT(fallen, 4.0f) << "the step writes the pose back to the transform";
    EXPECT_LT(body->velocity().y, -3.0f);

    World::StepSeconds(3.0f);
    ExpectNear(ball->transform()->position(), {0, 0.5f, 0}, 0.05f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.1f);

    // Code moving a dynamic body teleports it; the simulation goes on from there.
    ball->transform()->SetPosition({5, 3, 0});
    World::StepSeconds(2.0f);
    ExpectNear(ball->transform()->position(), {5, 0.5f, 0}, 0.05f);
}

TEST_F(Rigidbodies, BodySettingsShapeTheMotion) {
    GameObject* floating = Place("Floating", {0, 0, 0});
    floating->AddComponent<SphereCollider>();
    auto* noGravity = floating->AddComponent<Rigidbody>();
    noGravity->SetUseGravity(false);
    // A velocity change ignores the mass: 2 m/s without gravity is 2 m after one second.
    noGravity->AddForce({0, 0, 2}, ForceMode::VelocityChange);

    GameObject* locked = Place("Locked", {10, 0, 0});
    auto* frozen = locked->AddComponent<Rigidbody>();  // no collider: it still falls
    frozen->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The frozen axis must cancel both the upward 5 and gravity, while x still travels 1 m.
    frozen->SetVelocity({1, 5, 0});

    GameObject* heavy = Place("Heavy", {20, 0, 0});
    auto* pushed = heavy->AddComponent<Rigidbody>();
    pushed->SetUseGravity(false);
    pushed->SetMass(4);
    pushed->AddForce({8, 0, 0}, ForceMode::Impulse);

    World::StepSeconds(1.0f);
    ExpectNear(floating->transform()->position(), {0, 0, 2}, 0.05f);
    ExpectNear(locked->transform()->position(), {11, 0, 0}, 0.05f);
    EXPECT_NEAR(pushed->velocity().x, 2.0f, 1e-3f) << "an impulse divides by the mass";

    auto* falling = Place("Falling", {30, 0, 0})->AddComponent<Rigidbody>();
    World::StepSeconds(1.0f);
    // The tolerance leaves room for stepwise integration, which does not follow the exact curve.
    EXPECT_NEAR(falling->transform()->position().y, -9.81f * 0.5f, 0.6f);
}

TEST_F(Rigidbodies, KinematicMovePositionAppliesAtTheNextStepWithTheVelocityOfTheMove) {
    GameObject* unit = Place("Unit", {0, 0, 0});
    unit->AddComponent<CapsuleCollider>();
    auto* body = unit->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    World::StepFrames(3);  // one fixed step

    body->MovePosition({1, 0, 0});
    body->MoveRotation(Quaternion::Euler(0, 90, 0));
    // MovePosition only stores a target; the transform stays where it is until a fixed step runs.
    ExpectNear(unit->transform()->position(), {0, 0, 0});
    int steps = 0;
    // A frame need not contain a fixed step, so frames run until the move shows. Stopping right
    // there keeps the velocity of that move readable, and the limit ends the loop if it never
    // comes.
    while (unit->transform()->position().x < 0.5f && steps < 10) {
        World::Step();
        ++steps;
    }
    ExpectNear(unit->transform()->position(), {1, 0, 0});
    // A yaw of 90 degrees turns forward from z to x.
    ExpectNear(unit->transform()->forward(), {1, 0, 0});
    ExpectNear(body->velocity(), {1.0f / Time::fixedDeltaTime(), 0, 0}, 0.01f);

    // Gravity never moves a kinematic body; it follows its transform only.
    World::StepSeconds(1.0f);
    ExpectNear(unit->transform()->position(), {1, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({1, 0, 0}, 0.1f).size(), 1u);
}

TEST_F(Rigidbodies, ValuesSetBeforeTheBodyTakesPartAreHandedOver) {
    GameObject* go = Place("Later", {0, 0, 0});
    // Inactive before the body is added, so the getters have to answer from stored values.
    go->SetActive(false);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 3});
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 3));
    {
        LogCapture capture;
        body->SetMass(-1);
        EXPECT_TRUE(capture.Contains("mass must be positive"));
    }
    // The rejected mass leaves the default untouched.
    EXPECT_EQ(body->mass(), 1.0f);
    go->SetActive(true);
    World::StepSeconds(1.0f);
    // Moving 3 m in one second without sinking shows that both the velocity and the gravity
    // setting arrived.
    ExpectNear(go->transform()->position(), {0, 0, 3}, 0.05f);
}
