/*
 * Checks that a chain of transforms turns local position, rotation and scale into world values and
 * back, and that reparenting, sibling order, path lookup and change flags follow that chain. Each
 * test builds a small hierarchy with the helper below, changes part of it and compares the outcome
 * with expected values. Vectors are compared with a tolerance because rotations leave rounding
 * errors; pointers and indices are compared exactly.
 */
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>
#include "tests/support/WorldTest.h"

namespace {
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

Transform* Make(const char* name, Transform* parent = nullptr) { return GameObject::Create(name, parent)->transform(); }
}  // namespace

using Transforms = WorldTest;

TEST_F(Transforms, WorldValuesComposeDownTheChainAndFollowParentChanges) {
    Transform* parent = Make("P");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("C", parent);
    // The parent scales (0, 0, 1) to (0, 0, 2), turns that to (2, 0, 0) and adds its own (10, 0,
    // 0), which gives the world position (12, 0, 0).
    child->SetLocalPosition({0, 0, 1});

    // Turning 90 degrees about y takes forward (+z) to right (+x).
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(child->TransformPoint({0, 0, 1}), {14, 0, 0});
    ExpectNear(child->InverseTransformPoint({14, 0, 0}), {0, 0, 1});
    // A direction is only turned and keeps its length; the vector on the next line is scaled by 2
    // as well. Neither takes in the position.
    ExpectNear(child->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(child->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4({14, 0, 0}), {0, 0, 1});

    // The cached world values of the child follow a change of the parent.
    parent->SetLocalPosition({0, 5, 0});
    ExpectNear(child->position(), {2, 5, 0});
    child->SetPosition({1, 1, 1});
    ExpectNear(child->position(), {1, 1, 1});
    // Undoing the parent takes (1, 1, 1) to (1, -4, 1), turns it back to (-1, -4, 1) and halves it
    // to (-0.5, -2, 0.5).
    ExpectNear(child->localPosition(), parent->InverseTransformPoint({1, 1, 1}));
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    Transform* a = Make("A");
    a->SetLocalPosition({5, 0, 0});
    a->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    Transform* b = Make("B");
    b->SetLocalPosition({1, 2, 3});

    b->SetParent(a);
    ExpectNear(b->position(), {1, 2, 3});
    EXPECT_TRUE(b->rotation() == Quaternion::identity());
    EXPECT_EQ(a->GetChild(0), b);

    // With false, b keeps its local values. Without a parent these are its world values too, so b
    // leaves (1, 2, 3).
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), b->localPosition());
    EXPECT_EQ(b->gameObject()->scene(), a->gameObject()->scene());
    EXPECT_EQ(b->GetSiblingIndex(), 1) << "back among the roots, last";
}

TEST_F(Transforms, AParentBelowItselfIsRefused) {
    LogCapture capture;
    Transform* a = Make("A");
    Transform* b = Make("B", a);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    // The refused call leaves both parent links as they were and logs one error.
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_TRUE(b->IsChildOf(a));
    EXPECT_TRUE(a->IsChildOf(a));
    EXPECT_FALSE(a->IsChildOf(b));
}

TEST_F(Transforms, FindFollowsRelativePathsOfNamesInactiveIncluded) {
    Transform* root = Make("Root");
    Transform* a = Make("A", root);
    Make("B", a);  // a first B without a C below
    Transform* a2 = Make("A", root);
    Transform* b2 = Make("B", a2);
    Transform* c = Make("C", b2);
    a2->gameObject()->SetActive(false);
    EXPECT_EQ(root->Find("A/B/C"), c) << "keeps looking after a dead end";
    // Of two siblings with the same name the first one is returned when the path ends there.
    EXPECT_EQ(root->Find("A"), a);
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(root->Find("A/X"), nullptr);
    EXPECT_EQ(c->root(), root);
}

TEST_F(Transforms, SiblingIndicesReorderChildrenAndRoots) {
    Transform* parent = Make("P");
    Transform* a = Make("A", parent);
    Transform* b = Make("B", parent);
    Transform* c = Make("C", parent);
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), c);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(2), a);
    // An index past the end is clamped to the last place: C, B, A becomes C, A, B.
    b->SetSiblingIndex(99);
    EXPECT_EQ(b->GetSiblingIndex(), 2);

    Transform* other = Make("Other");
    other->SetAsFirstSibling();
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().front(), other->gameObject());
}

TEST_F(Transforms, RotateTranslateAndLookAtWorkInTheRightFrames) {
    Transform* t = Make("T");
    t->Rotate({0, 90, 0});
    t->Translate({0, 0, 1});  // in its own frame: along its forward, which is +x now
    ExpectNear(t->position(), {1, 0, 0});
    t->Translate({0, 0, 1}, Space::World);
    ExpectNear(t->position(), {1, 0, 1});
    // Seen from (1, 0, 1) the target lies straight along +z.
    t->LookAt(Vector3{1, 0, 5});
    ExpectNear(t->forward(), {0, 0, 1});
    t->SetEulerAngles({0, 180, 0});
    ExpectNear(t->forward(), {0, 0, -1});
}

TEST_F(Transforms, HasChangedIsSetByAnyChangeUpTheChain) {
    Transform* parent = Make("P");
    Transform* child = Make("C", parent);
    // Cleared first, so that the flag read at the end can only come from the parent's change.
    child->SetHasChanged(false);
    (void)child->position();
    EXPECT_FALSE(child->hasChanged()) << "reading changes nothing";
    parent->SetLocalScale({3, 3, 3});
    EXPECT_TRUE(child->hasChanged());
}
