/*
 * Checks that a dormant object with a body and a capsule stays out of physics queries, and that
 * instantiating it gives a live copy with the same field values, found where the copy was placed.
 */
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/physics/MeshCollider.h>
#include <engine/physics/Physics.h>
#include <engine/physics/PhysicsTypes.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/WorldTest.h"

using namespace PhysicsTest;
using PhysicsTypes = WorldTest;

TEST_F(PhysicsTypes, ATemplateTakesNoPartUntilACopyOfItIsMadeWithItsFields) {
    RegisterPhysicsTypes();
    GameObject* original = World::CreateDormant("Knight");
    auto* body = original->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    // A new body has mass 1, so a mass that was not copied would show.
    body->SetMass(3);
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto* capsule = original->AddComponent<CapsuleCollider>();
    capsule->SetRadius(2);
    capsule->SetHeight(5);
    capsule->SetDirection(2);
    capsule->SetIsTrigger(true);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero(), 10).empty()) << "a dormant template is not in the world";

    GameObject* copy = Instantiate(original, {0, 0, 20}, Quaternion::identity());
    auto* copiedBody = copy->GetComponent<Rigidbody>();
    auto* copiedCapsule = copy->GetComponent<CapsuleCollider>();
    ASSERT_NE(copiedBody, nullptr);
    ASSERT_NE(copiedCapsule, nullptr);
    EXPECT_TRUE(copiedBody->isKinematic());
    EXPECT_EQ(copiedBody->mass(), 3.0f);
    EXPECT_EQ(copiedBody->constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(copiedCapsule->radius(), 2.0f);
    EXPECT_EQ(copiedCapsule->height(), 5.0f);
    EXPECT_EQ(copiedCapsule->direction(), 2);
    EXPECT_TRUE(copiedCapsule->isTrigger());
    // The probe spans z 22.3 to 22.5 and the capsule ends at 20 + 2.5 = 22.5. Lying along another
    // axis, it would reach only its radius, to 22, and be missed.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 22.4f}, 0.1f), std::vector<Collider*>{copiedCapsule})
        << "along z, 5 long: it reaches 2.5 from its centre";
    // The copied collider must belong to the copied body, not to the template's.
    EXPECT_EQ(copiedCapsule->attachedRigidbody(), copiedBody);
    EXPECT_EQ(TypeRegistry::NameOf<MeshCollider>(), "MeshCollider");
}
