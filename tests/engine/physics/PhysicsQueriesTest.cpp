/*
 * Checks what rays, sphere sweeps, overlaps and closest-point calls answer about colliders placed
 * by hand, including masks, trigger flags, query groups and refused input. Most scenes are queried
 * without a step in between, relying on transforms being pushed to the physics side when a query
 * runs; tests that switch this off look at the last pushed pose instead. Overlap results come in
 * instance id order, which here is creation order, so the order of the setup lines is part of the
 * expectation. Casts are ordered by distance.
 */
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/physics/CapsuleCollider.h>
#include <engine/physics/MeshCollider.h>
#include <engine/physics/Physics.h>
#include <engine/physics/Rigidbody.h>
#include <engine/physics/SphereCollider.h>

#include <gtest/gtest.h>
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/WorldTest.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace PhysicsTest;
using PhysicsQueries = WorldTest;

namespace {
// Layer indices; a query mask needs them shifted, as in `1 << GROUND`, and `~(1 << UNITS)` means
// all layers but that one.
constexpr int GROUND = 8;
constexpr int UNITS = 9;
}  // namespace

TEST_F(PhysicsQueries, RaycastHitsTheNearestColliderAndSkipsMaskedLayersAndTriggersByFlag) {
    Box("Far", {0, 0, 10});
    Box("Masked", {0, 0, 6}, Vector3::one(), UNITS);
    BoxCollider* trigger = Box("Trigger", {0, 0, 3});
    trigger->SetIsTrigger(true);

    RaycastHit hit;
    // Unit boxes at z = 3, 6 and 10 show their near faces at 2.5, 5.5 and 9.5, so the distance
    // alone tells which one was hit.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, trigger) << "triggers are hit by default";
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    ExpectNear(hit.point, {0, 0, 2.5f});
    ExpectNear(hit.normal, {0, 0, -1});

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Masked");

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, ~(1 << UNITS),
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Far");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    // The flag is global and stays off for the rest of this test. Calls that name `Ignore` or
    // `Collide` override it.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Masked") << "the global flag applies to UseGlobal";
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, trigger);

    // The nearest face is at 2.5, beyond the ray's length of 2.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.0f)) << "too short";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1})) << "pointing away";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero())) << "no direction";
    // Starts at the centre of Far, with nothing behind it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit, Mathf::Infinity, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore))
        << "a ray starting inside a collider does not hit it";
}

TEST_F(PhysicsQueries, UnboundedCastsReachAcrossAFarWorld) {
    Box("Ground", {0, -1, 0}, {4000, 2, 4000}, GROUND);
    Box("Tower", {0, 0, 1500});
    RaycastHit hit;
    // The ground's top is at y = 0, so the sphere's centre stops at y = 0.3 after 99.7. The
    // distance is the centre's travel, not the gap between surfaces.
    ASSERT_TRUE(Physics::SphereCast({0, 100, 0}, 0.3f, {0, -1, 0}, hit, Mathf::Infinity, 1 << GROUND));
    EXPECT_NEAR(hit.distance, 100 - 0.3f, 1e-2f);
    EXPECT_EQ(hit.collider->name(), "Ground");
    // A height of 0.2 clears the ground's top and still meets the tower, whose near face is at z =
    // 1499.5: 1499.5 + 1900 = 3399.5.
    ASSERT_TRUE(Physics::Raycast({0, 0.2f, -1900}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 3399.5f, 0.05f);
}

TEST_F(PhysicsQueries, CastsListEveryHitInDistanceOrder) {
    // Made out of order, so that creation order cannot pass for distance order.
    Sphere("C", {0, 0, 9});
    Sphere("A", {0, 0, 3});
    Sphere("B", {0, 0, 6});
    Sphere("Aside", {3, 0, 6});

    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll({0, 0, 0}, {0, 0, 1})) names.push_back(hit.collider->name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));

    // Sweep and target radii add up to 1 + 0.5 = 1.5, while Aside lies 3 off the axis.
    std::vector<RaycastHit> swept = Physics::SphereCastAll({0, 0, 0}, 1.0f, {0, 0, 1}, 20.0f);
    names.clear();
    for (const RaycastHit& hit : swept) names.push_back(hit.collider->name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"})) << "the sweep is too thin to touch Aside";
    ASSERT_EQ(swept.size(), 3u);
    EXPECT_NEAR(swept[0].distance, 1.5f, 1e-2f) << "the sweep touches at centre distance 3 - 0.5 - 1";
    ExpectNear(swept[0].point, {0, 0, 2.5f}, 1e-2f);

    RaycastHit hit;
    // Now the radii add up to 3, exactly A's distance from the start, so A counts as overlapping.
    // B is met after 6 - 3 = 3; Aside could not be touched before 6.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 2.5f, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.collider->name(), "B") << "A overlaps the sphere at the start and is skipped";
}

TEST_F(PhysicsQueries, OverlapsAnswerInInstanceIdOrderAndTheBufferTakesTheFirstThatFit) {
    std::vector<Collider*> made;
    // Placed from x = 4 down to 0, so that id order runs against x order and a result sorted by
    // position would fail.
    for (int i = 0; i < 5; ++i) made.push_back(Sphere("S", {static_cast<float>(4 - i), 0, 0}, 0.25f));
    Box("Out", {10, 0, 0});
    // About 1.58 from the query centre and so within the 2.3 radius: the mask alone keeps it out.
    BoxCollider* masked = Box("Masked", {0, 1, 0}, Vector3::one(), UNITS);

    std::vector<Collider*> all = Physics::OverlapSphere({2, 0, 0}, 2.3f, ~(1 << UNITS));
    EXPECT_EQ(all, made);

    std::array<Collider*, 3> buffer{};
    // Five colliders match but three fit. Those kept are the first by id, at x = 4, 3 and 2, not
    // the nearest to the centre, and the count is what was written.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({2, 0, 0}, 2.3f, buffer, ~(1 << UNITS)), 3);
    EXPECT_EQ(std::vector<Collider*>(buffer.begin(), buffer.end()),
              (std::vector<Collider*>{made[0], made[1], made[2]}));

    // The masked box's top is at y = 1.5, 0.5 below the centre: a radius of 0.6 reaches it, 0.4
    // does not.
    EXPECT_EQ(Physics::OverlapSphere({0, 2, 0}, 0.6f), std::vector<Collider*>{masked}) << "touching counts";
    EXPECT_TRUE(Physics::OverlapSphere({0, 2, 0}, 0.4f).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 0}, 0.0f, 1 << UNITS).size() == 1) << "a point inside overlaps";
    // With no room the answer is 0, though colliders are in range.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({2, 0, 0}, 3.0f, std::span<Collider*>{}), 0);
}

TEST_F(PhysicsQueries, AnOverlapMeasuresEachColliderAsClosestPointDoesForThePoseItSaw) {
    BoxCollider* turned = Box("Turned", {2, 0, 1}, {1, 2, 3});
    turned->transform()->SetRotation(Quaternion::Euler(0, 37, 20));
    GameObject* walker = Place("Walker", {-1, 0, 2});
    walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* capsule = walker->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 1, 0});
    SphereCollider* around = Sphere("Around", {0.2f, 0, 0}, 1.0f);  // holds the query point
    const std::vector<Collider*> made{turned, capsule, around};
    const Vector3 point(0.1f, 0.3f, -0.2f);

    std::array<Collider*, 4> buffer{};
    std::array<float, 4> distances{};
    // Each call overwrites `buffer` and fills `into` in step with it, so a slot has the same
    // meaning in both. The last argument, 0, excludes no query group.
    auto query = [&](std::span<float> into) {
        return Physics::OverlapSphereNonAlloc(point, 6.0f, buffer, into, Physics::AllLayers,
                                              QueryTriggerInteraction::UseGlobal, 0);
    };
    // `made` lists the colliders in creation order, so result i belongs to `made[i]`.
    ASSERT_EQ(query(distances), 3);
    for (int i = 0; i < 3; ++i) {
        const Vector3 closest = buffer[static_cast<std::size_t>(i)]->ClosestPoint(point);
        EXPECT_EQ(buffer[static_cast<std::size_t>(i)], made[static_cast<std::size_t>(i)]);
        // Bit for bit: a search may rank by either and must rank alike.
        EXPECT_EQ(distances[static_cast<std::size_t>(i)], (closest - point).sqrMagnitude()) << made[i]->name();
    }
    EXPECT_EQ(distances[2], 0.0f) << "a point inside is at no distance";

    // A squared distance cannot be negative, so a -1 that survives proves the slot was not
    // written.
    distances.fill(-1.0f);
    ASSERT_EQ(query(std::span<float>(distances.data(), 1)), 3) << "a shorter distance buffer bounds only itself";
    EXPECT_EQ(distances[1], -1.0f);

    // Without the automatic push the query sees the pose of the last push.
    Physics::SetAutoSyncTransforms(false);
    // Has to be taken before the move: it is the capsule's distance at the last pushed pose, which
    // the query must still report once the walker stands at x = -3.
    const float before = (capsule->ClosestPoint(point) - point).sqrMagnitude();
    walker->transform()->SetPosition({-3, 0, 2});
    ASSERT_EQ(query(distances), 3);
    EXPECT_EQ(distances[1], before);
}

TEST_F(PhysicsQueries, AnOverlapLeavesOutTheGroupItNamesAndTheGroupOutlivesARegistration) {
    std::vector<Collider*> made;
    for (int i = 0; i < 4; ++i) made.push_back(Sphere("S", {static_cast<float>(i), 0, 0}, 0.25f));
    // Leaves `made[0]` with no group, two colliders in 7 and one in 5, so that excluding 7 must
    // keep both an ungrouped and a differently grouped one.
    made[1]->SetQueryGroup(7);
    made[3]->SetQueryGroup(7);
    made[2]->SetQueryGroup(5);

    std::array<Collider*, 8> buffer{};
    auto found = [&](int excluded) {
        const int count = Physics::OverlapSphereNonAlloc({1.5f, 0, 0}, 3.0f, buffer, Physics::AllLayers,
                                                         QueryTriggerInteraction::UseGlobal, excluded);
        return std::vector<Collider*>(buffer.begin(), buffer.begin() + count);
    };
    EXPECT_EQ(found(7), (std::vector<Collider*>{made[0], made[2]}));
    EXPECT_EQ(found(0), made) << "0 leaves out nothing, not the colliders without a group";
    // No collider is in group 3, so excluding it changes nothing.
    EXPECT_EQ(found(3), made);
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 3.0f), made) << "the plain query has no group filter";

    // Disabling and enabling registers the collider anew. It must still be in group 7 afterwards,
    // while `made[3]`, set back to 0, shows up again.
    made[1]->SetEnabled(false);
    made[1]->SetEnabled(true);
    made[3]->SetQueryGroup(0);
    EXPECT_EQ(found(7), (std::vector<Collider*>{made[0], made[2], made[3]}));

    // One body, two colliders: the group is each collider's, not the body's.
    GameObject* carrier = Place("Carrier", {1.5f, 0, 1});
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* front = carrier->AddComponent<SphereCollider>();
    auto* back = carrier->AddComponent<SphereCollider>();
    front->SetQueryGroup(7);
    back->SetQueryGroup(5);
    // Narrows the result to the carrier's two colliders, since the spheres made above are in range
    // as well.
    auto carried = [&](int excluded) {
        std::vector<Collider*> mine;
        for (Collider* c : found(excluded))
            if (c == front || c == back) mine.push_back(c);
        return mine;
    };
    EXPECT_EQ(carried(7), std::vector<Collider*>{back});
    back->SetQueryGroup(7);
    EXPECT_TRUE(carried(7).empty()) << "both of the group now";
    front->SetQueryGroup(2);
    EXPECT_EQ(carried(7), std::vector<Collider*>{front});
    // Removing one collider must not disturb the group of the other: `back` is still in 7 and
    // stays left out.
    Object::DestroyImmediate(front);
    EXPECT_TRUE(carried(7).empty()) << "the one left is of the group";
}

// A crowd deep enough for the broad phase's tree to have many levels, with
// moved bodies among static boxes: every overlap must be exactly what a
// check of each collider says, in instance-id order.
TEST_F(PhysicsQueries, OverlapsInACrowdMatchACheckOfEveryCollider) {
    std::vector<Collider*> all;
    for (int i = 0; i < 400; ++i) {
        // A grid of 20 by 20, 1.7 apart in x and 1.3 in z. The boxes are 0.6 wide, so neighbours
        // start with gaps between them.
        const Vector3 at(static_cast<float>(i % 20) * 1.7f, 0, static_cast<float>(i / 20) * 1.3f);
        BoxCollider* box = Box("C", at, Vector3(0.6f, 1, 0.6f));
        // Every third box gets a kinematic body and the others stay static, so the queries have to
        // merge both kinds into one id order.
        if (i % 3 == 0) {
            auto* body = box->gameObject()->AddComponent<Rigidbody>();
            body->SetIsKinematic(true);
        }
        all.push_back(box);
    }
    // Runs the world once with the boxes in their first places, so that the moves below change
    // colliders that are already in it.
    World::Step();
    // Moves 80 of the boxes, with and without bodies. No step follows, so the queries must pick up
    // the new places by themselves.
    for (std::size_t i = 0; i < all.size(); i += 5) {
        Transform* t = all[i]->transform();
        t->SetPosition(t->position() + Vector3(0.9f, 0, -0.4f));
    }
    for (int q = 0; q < 40; ++q) {
        // Spreads the centres over the grid, wrapping at its edges: query 5 gives x = 36.55 - 34 =
        // 2.55 and z = 15.85. The radius cycles from 1 to 5.
        const Vector3 center(std::fmod(static_cast<float>(q) * 7.31f, 34.0f), 0.3f, std::fmod(static_cast<float>(q) * 3.17f, 26.0f));
        const float radius = 1.0f + static_cast<float>(q % 5);
        std::vector<Collider*> expected;
        for (Collider* c : all) {
            // `<=` because touching counts as overlapping. Walking `all` in creation order also
            // puts the expected list in id order.
            if ((c->ClosestPoint(center) - center).sqrMagnitude() <= radius * radius) expected.push_back(c);
        }
        EXPECT_EQ(Physics::OverlapSphere(center, radius), expected) << "query " << q;
    }
}

TEST_F(PhysicsQueries, AColliderForgetsARememberedComponentOnceItIsDestroyed) {
    BoxCollider* box = Box("B", {0, 0, 0});
    EXPECT_EQ(box->rememberedComponent(), nullptr);
    auto* body = box->gameObject()->AddComponent<Rigidbody>();
    // The collider does not keep the body alive. Destroying the body while the collider lives on
    // must turn the remembered pointer into null rather than leave it dangling.
    box->RememberComponent(body);
    EXPECT_EQ(box->rememberedComponent(), body);
    Object::DestroyImmediate(body);
    EXPECT_EQ(box->rememberedComponent(), nullptr);
}

TEST_F(PhysicsQueries, OverlapsSeeTriggersByFlagAndSkipDisabledColliders) {
    SphereCollider* trigger = Sphere("T", {0, 0, 0});
    trigger->SetIsTrigger(true);
    // At the same place as the trigger, so that position cannot explain which of the two is found.
    SphereCollider* off = Sphere("Off", {0, 0, 0});
    off->SetEnabled(false);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f), std::vector<Collider*>{trigger});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore).empty());
    off->SetEnabled(true);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore),
              std::vector<Collider*>{off});
    // The component itself is still enabled here; the inactive object is enough to take it out of
    // queries.
    off->gameObject()->SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore).empty());
}

TEST_F(PhysicsQueries, ATransformMovedByCodeIsSeenByTheNextQueryWithoutAStep) {
    SphereCollider* lone = Sphere("Lone", {0, 0, 0});
    GameObject* unit = Place("Unit", {0, 0, 0});
    unit->AddComponent<Rigidbody>()->SetIsKinematic(true);
    unit->AddComponent<CapsuleCollider>();
    GameObject* child = Place("Child", {0, 0, 0});
    child->transform()->SetParent(unit->transform(), false);
    // The local offset of 5 follows the parent: with the unit at x = -20 the child's collider is
    // at (-20, 0, 5).
    child->transform()->SetLocalPosition({0, 0, 5});
    child->AddComponent<SphereCollider>();

    lone->transform()->SetPosition({20, 0, 0});
    unit->transform()->SetPosition({-20, 0, 0});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f).empty());
    EXPECT_EQ(Physics::OverlapSphere({20, 0, 0}, 1.0f), std::vector<Collider*>{lone});
    // One result, the unit's capsule; the child is 5 away.
    EXPECT_EQ(Physics::OverlapSphere({-20, 0, 0}, 1.0f).size(), 1u);
    auto children = Physics::OverlapSphere({-20, 0, 5}, 0.1f);
    ASSERT_EQ(children.size(), 1u) << "a child collider moves with its body";
    EXPECT_EQ(children[0]->gameObject(), child);
    EXPECT_EQ(children[0]->attachedRigidbody(), unit->GetComponent<Rigidbody>());

    // The child's offset is scaled too, 5 * 4 = 20, so its sphere is now looked for at z = 20.
    unit->transform()->SetLocalScale({4, 4, 4});
    EXPECT_EQ(Physics::OverlapSphere({-20, 0, 20}, 0.1f).size(), 1u) << "a new scale reaches the shapes too";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({30, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, lone);

    // Without the automatic push, queries see the world as of the last one.
    Physics::SetAutoSyncTransforms(false);
    lone->transform()->SetPosition({40, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({20, 0, 0}, 1.0f), std::vector<Collider*>{lone});
    // The explicit push does what queries did before: the old place at x = 20 is empty from here
    // on.
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::OverlapSphere({20, 0, 0}, 1.0f).empty());
}

TEST_F(PhysicsQueries, ATransformThatIsNotFiniteLeavesItsColliderWhereItWas) {
    SphereCollider* lone = Sphere("Lone", {5, 0, 0});
    GameObject* unit = Place("Unit", {-5, 0, 0});
    unit->AddComponent<SphereCollider>();
    auto* body = unit->AddComponent<Rigidbody>();
    // With gravity on, the body could drift from its start during the step and blur what the check
    // below measures.
    body->SetUseGravity(false);
    // Opened before the bad values are set, so that their messages are caught whether they come
    // from the setter, the query or the step.
    LogCapture capture;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    lone->transform()->SetPosition({nan, 0, 0});
    unit->transform()->SetPosition({0, nan, 0});
    body->SetVelocity({nan, 0, 0});
    // The last finite pose stays in force: Lone is still found at x = 5, and Unit at x = -5 even
    // after a step.
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 0.1f), std::vector<Collider*>{lone});
    World::StepFrames(3);
    EXPECT_EQ(Physics::OverlapSphere({-5, 0, 0}, 0.1f).size(), 1u);
    EXPECT_TRUE(capture.Contains("'Lone' has a transform that is not finite"));
    EXPECT_TRUE(capture.Contains("'Unit' has a transform that is not finite"));
    EXPECT_TRUE(capture.Contains("the velocity is not finite"));
    // Bad values in the query itself find nothing.
    EXPECT_TRUE(Physics::OverlapSphere({nan, 0, 0}, 1.0f).empty());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {nan, 0, 1}));
}

namespace {
// One row of the table below; `name` goes into the failure trace, and the collider is borrowed
// from the test's world.
struct ClosestCase {
    const char* name;
    const Collider* collider;
    Vector3 point;
    Vector3 expected;
};
}  // namespace

TEST_F(PhysicsQueries, ClosestPointOnBoxSphereAndCapsuleIsOnTheSurfaceOrThePointInside) {
    GameObject* go = Place("Shapes", {10, 0, 0});
    go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // After the quarter turn about y the box spans x = 8 to 12, y = 0 to 2 and z = -1 to 1. A
    // point beyond is clamped to these ranges, so (20, 5, 5) gives the corner (12, 2, 1).
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 4});  // turned: 4 long along world x
    box->SetCenter({0, 1, 0});
    auto* sphere = Sphere("Sphere", {0, 10, 0}, 1.0f);
    auto* capsule = Place("Capsule", {0, 0, 10})->AddComponent<CapsuleCollider>();  // along y, caps at y = +-0.5

    // Points outside land on the surface, while points inside come back unchanged. The last row is
    // about 0.41 from the lower cap's centre at y = -0.5, within the radius of 0.5 though below
    // the straight part.
    const ClosestCase cases[] = {
        {"box outside", box, {20, 1, 0}, {12, 1, 0}},
        {"box corner", box, {20, 5, 5}, {12, 2, 1}},
        {"box inside", box, {11, 1.5f, 0.5f}, {11, 1.5f, 0.5f}},
        {"sphere outside", sphere, {0, 10, 5}, {0, 10, 1}},
        {"sphere inside", sphere, {0.2f, 10.1f, 0}, {0.2f, 10.1f, 0}},
        {"capsule beside the cylinder", capsule, {3, 0.2f, 10}, {0.5f, 0.2f, 10}},
        {"capsule above the top cap", capsule, {0, 5, 10}, {0, 1, 10}},
        {"capsule inside the lower cap", capsule, {0.1f, -0.9f, 10}, {0.1f, -0.9f, 10}},
    };
    for (const ClosestCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.collider->ClosestPoint(c.point), c.expected);
    }

    // The static form places the collider's object elsewhere.
    ExpectNear(Physics::ClosestPoint({0, 0, 5}, sphere, {0, 0, 0}, Quaternion::identity()), {0, 0, 1});
    {
        LogCapture capture;
        // With no collider the call hands the point back and logs, instead of failing.
        EXPECT_EQ(Physics::ClosestPoint({1, 2, 3}, nullptr, {}, Quaternion::identity()), Vector3(1, 2, 3));
        EXPECT_TRUE(capture.Contains("no collider"));
    }

    // World-space bounds, so the turn shows: the extents are half sizes, with the long side along
    // x.
    Bounds bounds = box->bounds();
    ExpectNear(bounds.center, {10, 1, 0});
    ExpectNear(bounds.extents, {2, 1, 1});
    box->SetEnabled(false);
    // A disabled collider has bounds of no size.
    EXPECT_EQ(box->bounds().size(), Vector3::zero());
}

TEST_F(PhysicsQueries, MeshCollidersAnswerRaysOverlapsAndClosestPoints) {
    // A unit tetrahedron, wound inconsistently on purpose.
    std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::vector<int> triangles{0, 1, 2, 0, 1, 3, 0, 2, 3, 1, 2, 3};
    auto* mesh = Place("Mesh", {0, 0, 0})->AddComponent<MeshCollider>();
    mesh->SetMesh(vertices, triangles);

    RaycastHit hit;
    // Above (0.2, 0.2) the slanted face x + y + z = 1 lies at z = 0.6, so the ray travels 4.4.
    // Meeting the bottom face first would give 5.
    ASSERT_TRUE(Physics::Raycast({0.2f, 0.2f, 5}, {0, 0, -1}, hit));
    EXPECT_NEAR(hit.distance, 5 - 0.6f, 1e-3f);
    ExpectNear(mesh->ClosestPoint({-1, 0.5f, 0.2f}), {0, 0.5f, 0.2f});
    {
        SCOPED_TRACE("a concave mesh is a surface");
        // The point is inside the tetrahedron and 0.1 from three faces alike. The answer expected
        // is on z = 0, the face of the first triangle in the list.
        ExpectNear(mesh->ClosestPoint({0.1f, 0.1f, 0.1f}), {0.1f, 0.1f, 0});
    }
    mesh->SetConvex(true);
    // Made convex, the mesh is solid, so an inner point is its own closest point, and a sphere of
    // 0.01 overlaps it without reaching any face.
    ExpectNear(mesh->ClosestPoint({0.1f, 0.1f, 0.1f}), {0.1f, 0.1f, 0.1f});
    EXPECT_EQ(Physics::OverlapSphere({0.1f, 0.1f, 0.1f}, 0.01f).size(), 1u);

    // Bad data is refused piece by piece, never read out of range.
    LogCapture capture;
    mesh->SetConvex(false);
    // Seven indices make two triangles and a stray 3, which is cut off. The second triangle names
    // vertex 7 of only four and is dropped, leaving {0, 1, 2}.
    mesh->SetMesh(vertices, {0, 1, 2, 0, 1, 7, 3});
    EXPECT_TRUE(capture.Contains("not a whole number of triangles"));
    EXPECT_TRUE(capture.Contains("out of range were dropped"));
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    // The surviving triangle still works as a collider.
    EXPECT_TRUE(Physics::Raycast({0.2f, 0.2f, 5}, {0, 0, -1}));
    // A path that yields no mesh also clears the old one: no vertices remain and the same ray now
    // misses.
    mesh->SetMeshPath("Meshes/Missing");
    EXPECT_TRUE(capture.Contains("no collision mesh at 'Meshes/Missing'"));
    EXPECT_TRUE(mesh->vertices().empty());
    EXPECT_FALSE(Physics::Raycast({0.2f, 0.2f, 5}, {0, 0, -1}));
}
