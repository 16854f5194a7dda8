/*
 * Runs the helpers that need live scene objects: transform resets, the component search up the
 * hierarchy, world positions, layer masks and the joint target rotation. The fixture rebuilds a
 * small parent and child hierarchy for each test, and a test adds further objects or components as
 * it needs them. Since the parent is moved, turned and scaled, local and world values of the child
 * differ, and a helper that mixes up the two spaces gives a visibly wrong result.
 */
#include "core/util/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <engine/loop/World.h>
#include <engine/physics/ConfigurableJoint.h>

#include <cmath>
#include <utility>

namespace {

// Has no behaviour; the tests compare only which instance the search returns.
class Marker : public Component {};

// Positions that pass through the parent's rotation and scale pick up rounding, so each component
// gets a small tolerance.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

/// A parent moved, turned and scaled, with one child placed inside it.
class ExtensionMethodsScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting before building keeps objects from an earlier test out of this hierarchy.
        World::Reset();
        parent = GameObject::Create("Parent");
        parent->transform()->SetPosition({1, 2, 3});
        parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
        parent->transform()->SetLocalScale({2, 2, 2});
        child = GameObject::Create("Child", parent->transform());
        child->transform()->SetLocalPosition({4, 5, 6});
        child->transform()->SetLocalRotation(Quaternion::Euler(10, 20, 30));
        child->transform()->SetLocalScale({3, 3, 3});
    }
    void TearDown() override { World::Reset(); }

    // Plain pointers that the fixture does not delete. googletest makes a new fixture object for
    // each test, so they start as null and SetUp fills them.
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

}  // namespace

TEST_F(ExtensionMethodsScene, ResetLocalClearsTheLocalPlacement) {
    Transform* transform = child->transform();
    // The helper hands back the transform it was given, so calls can be chained.
    EXPECT_EQ(ExtensionMethods::ResetLocal(transform), transform);
    EXPECT_EQ(transform->localPosition(), Vector3::zero());
    EXPECT_EQ(transform->localRotation(), Quaternion::identity());
    EXPECT_EQ(transform->localScale(), Vector3::one());
    ExpectNear(transform->position(), {1, 2, 3});  // now sits on its parent
}

// Position and rotation are judged in world space but scale in local space: under a parent scaled
// by 2, a local scale of one still shows the object at double size.
TEST_F(ExtensionMethodsScene, ResetPutsTheObjectAtTheWorldOriginUnturned) {
    Transform* transform = child->transform();
    EXPECT_EQ(ExtensionMethods::Reset(transform), transform);
    ExpectNear(transform->position(), Vector3::zero());
    EXPECT_EQ(transform->rotation(), Quaternion::identity());
    EXPECT_EQ(transform->localScale(), Vector3::one());
}

TEST_F(ExtensionMethodsScene, TryGetComponentInParentSearchesTheObjectThenItsParents) {
    GameObject* grandChild = GameObject::Create("GrandChild", child->transform());
    Marker* found = nullptr;
    EXPECT_FALSE(ExtensionMethods::TryGetComponentInParent(grandChild->transform(), found));
    // found was null before the call, so this asks that a failed search puts nothing into it.
    EXPECT_EQ(found, nullptr);

    // The marker sits two levels above the grandchild, so the search has to go on past the child,
    // which has none.
    Marker* onParent = parent->AddComponent<Marker>();
    EXPECT_TRUE(ExtensionMethods::TryGetComponentInParent(grandChild->transform(), found));
    EXPECT_EQ(found, onParent);

    // Now both the object and an ancestor carry a marker, and the nearer one must win.
    Marker* onSelf = grandChild->AddComponent<Marker>();
    EXPECT_TRUE(ExtensionMethods::TryGetComponentInParent(grandChild->transform(), found));
    EXPECT_EQ(found, onSelf);
}

TEST_F(ExtensionMethodsScene, PositionsAndLayersOfSceneObjects) {
    const std::vector<Vector3> positions =
        ExtensionMethods::Positions({parent->transform(), child->transform()});
    ASSERT_EQ(positions.size(), 2u);
    ExpectNear(positions[0], {1, 2, 3});
    // The result follows the order of the input and holds world positions, not the child's local
    // {4, 5, 6}.
    ExpectNear(positions[1], child->transform()->position());

    child->SetLayer(8);
    // The mask is 256 + 1 = 257, which holds layers 8 and 0, so layer 8 is in it; 1 << 9 = 512
    // lacks that bit.
    EXPECT_TRUE(ExtensionMethods::IsInLayerMask(LayerMask((1 << 8) | 1), child));
    EXPECT_FALSE(ExtensionMethods::IsInLayerMask(LayerMask(1 << 9), child));
    EXPECT_EQ(ExtensionMethods::ToLayer(LayerMask(1 << child->layer())), 8);
}

namespace {

// A quaternion and its negation describe the same rotation, so the sign of the dot product is
// dropped. For unit quaternions 0.9999 allows a difference of about 1.6 degrees.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_GT(std::abs(Quaternion::Dot(actual, expected)), 0.9999f);
}

TEST_F(ExtensionMethodsScene, AJointTargetRotationIsTheTurnFromTheStartInWorldOrLocalSpace) {
    auto* joint = child->AddComponent<ConfigurableJoint>();
    // The two turns use different axes, so their products do not commute and the world and local
    // results can be told apart.
    const Quaternion start = Quaternion::Euler(0, 90, 0);
    const Quaternion target = Quaternion::Euler(30, 0, 0);
    // The default frame (axis right, secondary up) is the identity frame.
    ExtensionMethods::SetTargetRotation(joint, target, start, true);
    ExpectSameRotation(joint->targetRotation, start * Quaternion::Inverse(target));
    ExtensionMethods::SetTargetRotation(joint, target, start, false);
    ExpectSameRotation(joint->targetRotation, Quaternion::Inverse(target) * start);

    // Reaching the start itself asks for no turn, whatever the frame.
    for (auto [axis, secondary] : {std::pair{Vector3(0, 1, 0), Vector3(1, 0, 0)},
                                   std::pair{Vector3(0, 0, 1), Vector3(0, 1, 0)}}) {
        joint->axis = axis;
        joint->secondaryAxis = secondary;
        // With target equal to start both product orders collapse to the identity, which stays the
        // identity when carried into another frame.
        for (bool world : {true, false}) {
            ExtensionMethods::SetTargetRotation(joint, start, start, world);
            ExpectSameRotation(joint->targetRotation, Quaternion::identity());
        }
    }
}

}  // namespace
