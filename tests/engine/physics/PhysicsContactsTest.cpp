/*
 * Checks which collision and trigger hooks a physics step delivers, to which objects and in what
 * order. The fixture empties a log shared by the `ContactProbe` components; `Step` empties it
 * again, runs one fixed step and returns the lines recorded, where "Ground.CollisionEnter(Ball)"
 * means that Ground was told about Ball. Tests compare whole logs, so a missing, extra or
 * reordered hook fails them. Creation order therefore matters: hooks come in collider id order,
 * and the ground is made before what lands on it.
 */
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/physics/Physics.h>
#include <engine/physics/Rigidbody.h>

#include <gtest/gtest.h>
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/WorldTest.h"

#include <stdexcept>

using namespace PhysicsTest;

namespace {
// Layer indices, not masks: `IgnoreLayerCollision` takes them as they are.
constexpr int GROUND = 8;
constexpr int UNITS = 9;
using Log = std::vector<std::string>;

class Contacts : public WorldTest {
protected:
    // The probe log is static and outlives a test, so lines from an earlier one have to go before
    // the first step.
    void SetUp() override {
        WorldTest::SetUp();
        ContactProbe::log().clear();
    }

    /// One fixed step (0.05 s at the default 1/60 s frames); answers the hooks it delivered.
    static Log Step() {
        // Hooks recorded since the last call are dropped, so the answer covers just the three
        // frames below: 3/60 s = 0.05 s.
        ContactProbe::log().clear();
        World::StepFrames(3);
        return ContactProbe::Take();
    }

    // Ground (static) and a ball resting on it.
    GameObject* MakeGroundAndBall() {
        // The box is 1 high and centred at y = -0.5, so its top lies at y = 0. The ball's default
        // radius of 0.5 makes it touch that plane from y = 0.5, and the first step already reports
        // an enter.
        ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, GROUND)->gameObject();
        ground->AddComponent<ContactProbe>();
        ball = Place("Ball", {0, 0.5f, 0}, UNITS);
        ball->AddComponent<SphereCollider>();
        ballBody = ball->AddComponent<Rigidbody>();
        ballProbe = ball->AddComponent<ContactProbe>();
        return ball;
    }

    // Null until `MakeGroundAndBall` runs. Once a test destroys the ball, `ball`, `ballBody` and
    // `ballProbe` dangle and must not be read.
    GameObject* ground = nullptr;
    GameObject* ball = nullptr;
    Rigidbody* ballBody = nullptr;
    ContactProbe* ballProbe = nullptr;
};
}  // namespace

TEST_F(Contacts, CollisionsEnterStayAndExitInColliderIdOrder) {
    MakeGroundAndBall();
    EXPECT_EQ(Step(), (Log{"Ground.CollisionEnter(Ball)", "Ball.CollisionEnter(Ground)"}));
    EXPECT_EQ(Step(), (Log{"Ground.CollisionStay(Ball)", "Ball.CollisionStay(Ground)"}));

    // Held by reference, so the checks after the exit below read what that later hook stored in
    // the probe, not this stay.
    const Collision& seen = ballProbe->lastCollision;
    EXPECT_EQ(seen.gameObject, ground);
    // The ground has no `Rigidbody`, so the ball is given a null one.
    EXPECT_EQ(seen.rigidbody, nullptr);
    ASSERT_GT(seen.contactCount(), 0);
    // The normal points towards the receiver: up for the ball, down for the ground.
    ExpectNear(seen.GetContact(0).normal, {0, 1, 0}, 0.01f);
    EXPECT_EQ(seen.GetContact(0).thisCollider, ball->GetComponent<Collider>());
    // The same step seen from the other side: the points turned round.
    const Collision& groundSeen = ground->GetComponent<ContactProbe>()->lastCollision;
    ASSERT_EQ(groundSeen.contactCount(), seen.contactCount());
    ExpectNear(groundSeen.GetContact(0).normal, {0, -1, 0}, 0.01f);
    EXPECT_EQ(groundSeen.GetContact(0).thisCollider, ground->GetComponent<Collider>());

    // Gravity goes off first so that the lifted ball stays at y = 5 and cannot meet the ground
    // again. The jump parts the pair, which gives one exit and then silence.
    ballBody->SetUseGravity(false);
    ball->transform()->SetPosition({0, 5, 0});
    EXPECT_EQ(Step(), (Log{"Ground.CollisionExit(Ball)", "Ball.CollisionExit(Ground)"}));
    // An exit carries no points and no velocity of the stays before it.
    EXPECT_EQ(seen.contactCount(), 0);
    EXPECT_EQ(seen.relativeVelocity, Vector3::zero());
    EXPECT_EQ(Step(), Log{});
}

TEST_F(Contacts, AnImpactReportsTheOthersVelocityRelativeToTheReceiver) {
    MakeGroundAndBall();
    ball->transform()->SetPosition({0, 1.5f, 0});
    // The ball's underside starts at y = 1 and covers about 0.5 per step, so it lands after some
    // two steps, well inside the five allowed.
    ballBody->SetVelocity({0, -10, 0});
    Log log;
    for (int i = 0; i < 5 && log.empty(); ++i) log = Step();
    ASSERT_EQ(log, (Log{"Ground.CollisionEnter(Ball)", "Ball.CollisionEnter(Ground)"}));
    // For the ball this is the ground's velocity minus its own: 0 - (-10) = +10, plus a little
    // from gravity. The opposite sign would fail here.
    EXPECT_GT(ballProbe->lastCollision.relativeVelocity.y, 9.0f);
}

TEST_F(Contacts, TriggersEnterAndExitOnTheColliderAndItsBodysObject) {
    GameObject* zone = Box("Zone", {0, 0, 5}, {2, 2, 2})->gameObject();
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    zone->AddComponent<ContactProbe>();
    Box("Wall", {0, 0, 10})->gameObject()->AddComponent<ContactProbe>();  // static and solid

    GameObject* unit = Place("Unit", {0, 0, 0});
    auto* body = unit->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    unit->AddComponent<ContactProbe>();
    GameObject* feet = GameObject::Create("Feet", unit->transform());
    feet->AddComponent<SphereCollider>();
    feet->AddComponent<ContactProbe>();

    Log all;
    for (int i = 1; i <= 12; ++i) {
        // The zone spans z = 4 to 6 and the feet have radius 0.5, so at one unit per step they
        // enter at z = 4 and are out at z = 7. The walk goes on to 12 to pass right through the
        // wall at z = 10, which must stay silent.
        body->MovePosition({0, 0, static_cast<float>(i)});
        Log step = Step();
        all.insert(all.end(), step.begin(), step.end());
    }
    // A kinematic body against static solid colliders resolves nothing and reports nothing.
    EXPECT_EQ(all, (Log{"Zone.TriggerEnter(Feet)", "Feet.TriggerEnter(Zone)", "Unit.TriggerEnter(Zone)",
                        "Zone.TriggerExit(Feet)", "Feet.TriggerExit(Zone)", "Unit.TriggerExit(Zone)"}));
}

TEST_F(Contacts, ChildCollidersOfABodyReportOnThemselvesAndOnTheBodysObject) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20})->gameObject()->AddComponent<ContactProbe>();
    GameObject* cart = Place("Cart", {0, 0.6f, 0});
    cart->AddComponent<Rigidbody>();
    cart->AddComponent<ContactProbe>();
    for (const char* side : {"L", "R"}) {
        GameObject* wheel = GameObject::Create(side, cart->transform());
        // Equal distances on both sides keep the cart level, so both wheels land in the same step
        // and their enters share one log.
        wheel->transform()->SetLocalPosition({side[0] == 'L' ? -2.0f : 2.0f, 0, 0});
        wheel->AddComponent<BoxCollider>();
        wheel->AddComponent<ContactProbe>();
    }
    Log log;
    for (int i = 0; i < 10 && log.empty(); ++i) log = Step();
    // Sorted by receiving collider, then by the other one. The cart has no collider of its own and
    // hears the ground twice, once after each wheel.
    EXPECT_EQ(log, (Log{"Ground.CollisionEnter(L)", "Ground.CollisionEnter(R)", "L.CollisionEnter(Ground)",
                        "Cart.CollisionEnter(Ground)", "R.CollisionEnter(Ground)", "Cart.CollisionEnter(Ground)"}));
    World::StepSeconds(1.0f);
    EXPECT_NEAR(cart->transform()->position().y, 0.5f, 0.05f) << "both wheels carry it";
    EXPECT_EQ(cart->GetComponentInChildren<BoxCollider>()->attachedRigidbody(), cart->GetComponent<Rigidbody>());
}

TEST_F(Contacts, TriggersNeedARigidBodyOnOneSide) {
    SphereCollider* a = Sphere("A", {0, 0, 0});
    a->SetIsTrigger(true);
    a->gameObject()->AddComponent<ContactProbe>();
    Sphere("B", {0.5f, 0, 0})->gameObject()->AddComponent<ContactProbe>();
    // The spheres overlap by 0.5, yet neither side has a body, so no hook comes.
    EXPECT_EQ(Step(), Log{});
    // A kinematic body is enough, and the overlap that was already there counts as an enter.
    auto* body = a->gameObject()->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    EXPECT_EQ(Step(), (Log{"A.TriggerEnter(B)", "B.TriggerEnter(A)"}));
    EXPECT_EQ(Step(), Log{}) << "triggers have no stay";
}

TEST_F(Contacts, DisablingDeactivatingOrSwitchingKindDropsContactsWithoutExit) {
    MakeGroundAndBall();
    // Uses up the first enter, so that a live contact exists for the changes below to drop.
    Step();

    ball->SetActive(false);
    EXPECT_EQ(Step(), Log{});
    ball->SetActive(true);
    // An enter and not a stay: the old contact was forgotten while the ball was inactive.
    EXPECT_EQ(Step(), (Log{"Ground.CollisionEnter(Ball)", "Ball.CollisionEnter(Ground)"}));

    ball->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(Step(), Log{});
    ball->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(Step(), (Log{"Ground.CollisionEnter(Ball)", "Ball.CollisionEnter(Ground)"}));

    ballBody->SetIsKinematic(true);
    EXPECT_EQ(Step(), Log{}) << "kinematic against static: no collision, and no exit for the old one";
    ballBody->SetIsKinematic(false);
    EXPECT_EQ(Step(), (Log{"Ground.CollisionEnter(Ball)", "Ball.CollisionEnter(Ground)"}));

    Object::Destroy(ball);
    EXPECT_EQ(Step(), Log{});
}

TEST_F(Contacts, ACallbackMayThrowOrDestroyWhatLaterCallbacksWouldReach) {
    MakeGroundAndBall();
    // The expected log still holds the ball's line, so the probe records a hook before running
    // `onEnter`.
    ballProbe->onEnter = [](ContactProbe&) { throw std::runtime_error("boom"); };
    {
        LogCapture capture;
        EXPECT_EQ(Step(), (Log{"Ground.CollisionEnter(Ball)", "Ball.CollisionEnter(Ground)"}));
        EXPECT_TRUE(capture.Contains("boom")) << "logged, and the step goes on";
    }
    // The throw did not undo the contact: the pair carries on as a stay.
    EXPECT_EQ(Step(), (Log{"Ground.CollisionStay(Ball)", "Ball.CollisionStay(Ground)"}));

    // Drops the contact without an exit, so that reactivating the ball raises a new enter to run
    // the ground's callback.
    ball->SetActive(false);
    Step();
    // The ground hears first and destroys the ball at once, so the ball's own enter, due next, has
    // no receiver left. The step after that brings no exit either.
    ground->GetComponent<ContactProbe>()->onEnter = [this](ContactProbe&) { Object::DestroyImmediate(ball); };
    ball->SetActive(true);
    EXPECT_EQ(Step(), Log{"Ground.CollisionEnter(Ball)"});
    EXPECT_EQ(Step(), Log{});

    // The collider's own object destroys the other: its body's object hears nothing more.
    GameObject* zone = Sphere("Zone", {0, 5, 0})->gameObject();
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    GameObject* unit = Place("Unit", {0, 5, 0});
    unit->AddComponent<Rigidbody>()->SetIsKinematic(true);
    unit->AddComponent<ContactProbe>();
    GameObject* feet = GameObject::Create("Feet", unit->transform());
    feet->AddComponent<SphereCollider>();
    // Feet hears before Unit, the body's object. With the zone gone by then, the enter due to Unit
    // is dropped. Zone carries no probe and so adds no line.
    feet->AddComponent<ContactProbe>()->onEnter = [zone](ContactProbe&) { Object::DestroyImmediate(zone); };
    EXPECT_EQ(Step(), Log{"Feet.TriggerEnter(Zone)"});
}

TEST_F(Contacts, TheLayerMatrixIgnoresAPair) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(GROUND, UNITS));
    Physics::IgnoreLayerCollision(GROUND, UNITS);
    // Read with the layers swapped: the setting belongs to the pair, whichever is named first.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(UNITS, GROUND));
    MakeGroundAndBall();
    Log all;
    // Twenty steps are one second, in which free fall covers about 4.9, far below the ground's
    // top.
    for (int i = 0; i < 20; ++i) {
        Log step = Step();
        all.insert(all.end(), step.begin(), step.end());
    }
    EXPECT_EQ(all, Log{});
    EXPECT_LT(ball->transform()->position().y, -1.0f) << "it fell through";

    // Back on: the pair meets again once they overlap.
    ball->transform()->SetPosition({0, 0.5f, 0});
    // Without this the ball would keep its falling speed of nearly 10 and move about 0.5 in the
    // step meant to find it resting.
    ballBody->SetVelocity(Vector3::zero());
    Physics::IgnoreLayerCollision(GROUND, UNITS, false);
    EXPECT_EQ(Step(), (Log{"Ground.CollisionEnter(Ball)", "Ball.CollisionEnter(Ground)"}));
}
