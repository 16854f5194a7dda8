/*
 * Checks how moves made through transforms reach the physics world. A move marks the bodies or
 * colliders it affects as dirty; the next query or an explicit sync brings them up to date,
 * empties the list and leaves a count of what it handled. The first test looks at the visible
 * result for many hierarchies, the second at the counts, and the third at shapes shared between
 * colliders of equal size.
 */
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/physics/Physics.h>
#include <engine/physics/PhysicsWorld.h>
#include <engine/physics/Rigidbody.h>

#include <gtest/gtest.h>
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/WorldTest.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace PhysicsTest;
using PhysicsWorldSync = WorldTest;

namespace {

// The query first applies pending moves, so calling this also syncs the world. It looks for one
// given collider, so neighbours within reach do not disturb the answer.
bool Finds(const Vector3& at, const Collider* collider) {
    std::vector<Collider*> found = Physics::OverlapSphere(at, 0.1f);
    return std::find(found.begin(), found.end(), collider) != found.end();
}

// The local position is set after the parent and so counts from it: with zero, the child sits
// exactly on its parent.
GameObject* Under(const char* name, Transform* parent, const Vector3& local) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(local);
    return go;
}

// Each case builds a collider at `base` and moves it 10 m along x by code,
// without touching it where the case says so.
struct MoveCase {
    const char* name;
    // Creates the scene at once and returns the collider to look for, but only stores the move, so
    // that the test can query the old place before running it.
    std::function<Collider*(const Vector3& base, std::function<void()>& move)> build;
};

}  // namespace

TEST_F(PhysicsWorldSync, ATransformMovedByCodeOrThroughAParentIsSeenByTheNextQuery) {
    const Vector3 step(10, 0, 0);
    const std::vector<MoveCase> cases = {
        {"a static collider moved itself",
         [&](const Vector3& base, std::function<void()>& move) {
             SphereCollider* c = Sphere("Lone", base);
             // Captured by value, here and in the other cases, because the move runs after build
             // has returned and its locals are gone.
             move = [=] { c->transform()->SetPosition(base + step); };
             return c;
         }},
        {"a static collider whose plain grandparent moves",
         [&](const Vector3& base, std::function<void()>& move) {
             GameObject* top = Place("Top", base);
             GameObject* mid = Under("Mid", top->transform(), {0, 0, 0});
             auto* c = Under("Leaf", mid->transform(), {0, 0, 0})->AddComponent<SphereCollider>();
             move = [=] { top->transform()->SetPosition(base + step); };
             return c;
         }},
        {"a kinematic body whose plain parent moves",
         [&](const Vector3& base, std::function<void()>& move) {
             GameObject* holder = Place("Holder", base);
             GameObject* unit = Under("Unit", holder->transform(), {0, 0, 0});
             unit->AddComponent<Rigidbody>()->SetIsKinematic(true);
             auto* c = unit->AddComponent<SphereCollider>();
             move = [=] { holder->transform()->SetPosition(base + step); };
             return c;
         }},
        {"a trigger below a kinematic body that moves",
         [&](const Vector3& base, std::function<void()>& move) {
             GameObject* unit = Place("Unit", base);
             unit->AddComponent<Rigidbody>()->SetIsKinematic(true);
             // The collider has no body of its own and its transform is never set again; the move
             // reaches it through the body above.
             auto* c = Under("Sense", unit->transform(), {0, 0, 0})->AddComponent<SphereCollider>();
             c->SetIsTrigger(true);
             move = [=] { unit->transform()->SetPosition(base + step); };
             return c;
         }},
        {"a body's child collider moved on its own",
         [&](const Vector3& base, std::function<void()>& move) {
             GameObject* unit = Place("Unit", base);
             unit->AddComponent<Rigidbody>()->SetIsKinematic(true);
             auto* c = Under("Arm", unit->transform(), {0, 0, 0})->AddComponent<SphereCollider>();
             // The body stays at `base` while the arm leaves it, so the collider's offset from its
             // body has to be renewed.
             move = [=] { c->transform()->SetLocalPosition(step); };
             return c;
         }},
        {"one of two colliders on an object, after the other left",
         [&](const Vector3& base, std::function<void()>& move) {
             GameObject* go = Place("Pair", base);
             auto* c = go->AddComponent<SphereCollider>();
             // Disabling the box must not stop the object from being followed for the sphere that
             // remains.
             go->AddComponent<BoxCollider>()->SetEnabled(false);
             move = [=] { go->transform()->SetPosition(base + step); };
             return c;
         }},
        {"a collider disabled and enabled again",
         [&](const Vector3& base, std::function<void()>& move) {
             SphereCollider* c = Sphere("Again", base);
             c->SetEnabled(false);
             // Enabling again must also bring back the tracking of later moves, not just the
             // collider itself.
             c->SetEnabled(true);
             move = [=] { c->transform()->SetPosition(base + step); };
             return c;
         }},
        {"a collider reparented under an object elsewhere",
         [&](const Vector3& base, std::function<void()>& move) {
             SphereCollider* c = Sphere("Moved", base);
             // Its local position stays `base`: only the new parent moves it.
             GameObject* there = Place("There", step);
             // Without keeping the world position, the collider lands at step + base, the place
             // the test expects for every case.
             move = [=] { c->transform()->SetParent(there->transform(), false); };
             return c;
         }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Far apart, so that one world holds every case.
        Vector3 base(0, 0, 100.0f * static_cast<float>(i));
        std::function<void()> move;
        Collider* collider = cases[i].build(base, move);
        // Makes sure physics already knows the old place. Otherwise a collider first registered
        // after the move would pass without any update.
        ASSERT_TRUE(Finds(base, collider));
        move();
        EXPECT_TRUE(Finds(base + step, collider));
        // The old place must be empty too, or a second entry left behind there would go unnoticed.
        EXPECT_FALSE(Finds(base, collider));
    }
}

TEST_F(PhysicsWorldSync, AnUntouchedWorldSyncsNothingAndAMoveSyncsOnlyWhatMoved) {
    GameObject* squad = Place("Squad", {0, 0, 0});
    std::vector<Collider*> members;
    for (int i = 0; i < 3; ++i) {
        // The members stand at z 0, 2 and 4, and the units below in a row at z 20, so the two
        // groups stay apart.
        members.push_back(Under("Member", squad->transform(), {0, 0, 2.0f * static_cast<float>(i)})->AddComponent<BoxCollider>());
    }
    std::vector<Transform*> units;
    for (int i = 0; i < 50; ++i) {
        GameObject* unit = Place("Unit", {3.0f * static_cast<float>(i), 0, 20});
        unit->AddComponent<Rigidbody>()->SetIsKinematic(true);
        unit->AddComponent<CapsuleCollider>();
        units.push_back(unit->transform());
    }
    // Lets the set-up settle, so that the counts below start from zero.
    World::StepFrames(2);
    PhysicsWorld& world = PhysicsWorld::Get();
    EXPECT_EQ(world.dirtyCount(), 0u);
    Physics::OverlapSphere({0, 0, 0}, 1.0f);
    EXPECT_EQ(world.lastSyncCount(), 0);

    // A transform moved twice is listed once; a body and its collider on one
    // object are one actor.
    units[7]->SetPosition({0, 0, -20});
    units[7]->Translate({1, 0, 0});
    EXPECT_EQ(world.dirtyCount(), 1u);
    // The two moves add up to (1, 0, -20), and the query that finds the unit there is also what
    // runs the sync.
    EXPECT_EQ(Physics::OverlapSphere({1, 0, -20}, 0.5f).size(), 1u);
    EXPECT_EQ(world.lastSyncCount(), 1);
    EXPECT_EQ(world.dirtyCount(), 0u);

    // A plain parent is not watched itself; its three colliders are.
    squad->transform()->SetPosition({0, 0, 50});
    EXPECT_EQ(world.dirtyCount(), 3u);
    Physics::SyncTransforms();
    EXPECT_EQ(world.lastSyncCount(), 3);
    // The last member keeps its local z of 4 under the squad at 50, hence 54.
    EXPECT_TRUE(Finds({0, 0, 54}, members[2]));

    // A moved unit destroyed before the next sync is skipped.
    units[3]->SetPosition({0, 0, -40});
    Object::DestroyImmediate(units[3]->gameObject());
    Physics::SyncTransforms();
    EXPECT_EQ(world.lastSyncCount(), 0);
    EXPECT_EQ(world.dirtyCount(), 0u);
}

TEST_F(PhysicsWorldSync, CollidersOfOneSizeShareTheirShapeAndAResizedOneTakesItsOwn) {
    // Height is the same for all, so the radius alone decides which capsules can share a shape.
    auto capsule = [](const char* name, float x, float radius) {
        auto* c = Place(name, Vector3(x, 0, 0))->AddComponent<CapsuleCollider>();
        c->SetRadius(radius);
        c->SetHeight(2.0f);
        return c;
    };
    CapsuleCollider* first = capsule("First", 0.0f, 0.5f);
    CapsuleCollider* second = capsule("Second", 5.0f, 0.5f);
    CapsuleCollider* wider = capsule("Wider", 10.0f, 0.75f);
    PhysicsWorld& world = PhysicsWorld::Get();
    // Compares shapes by address: equal pointers mean one shared object, not just equal sizes. It
    // fits only colliders the world already holds.
    auto shapeOf = [&world](const Collider* c) { return world.FindCollider(c->GetInstanceID())->shape.get(); };
    EXPECT_EQ(shapeOf(first), shapeOf(second));
    EXPECT_NE(shapeOf(first), shapeOf(wider));

    // The resize has to switch `first` to the shape for 0.75. Changing the shared shape in place
    // would widen `second` as well.
    first->SetRadius(0.75f);
    EXPECT_EQ(shapeOf(first), shapeOf(wider));
    EXPECT_NE(shapeOf(first), shapeOf(second));
    // Each still answers for its own size.
    EXPECT_TRUE(Finds(Vector3(0.7f, 0, 0), first));
    // The probe starts 0.6 from each capsule's axis: inside the new radius of 0.75, but outside
    // the 0.5 that `second` keeps.
    EXPECT_FALSE(Finds(Vector3(5.7f, 0, 0), second));
}
