/*
 * Builds small object trees in a test world and checks component queries, search by name or path,
 * layers, tags and the rules for transforms. Two tests use a tree whose objects each hold a marker
 * that answers its object's name, so query results can be compared as lists of names. One inactive
 * object in it also hides its child, which separates the default queries from those that ask for
 * inactive objects. Refused operations are checked through captured log errors.
 */
#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>
#include "tests/support/WorldTest.h"

#include <string>
#include <vector>

namespace {
class Marker : public Behaviour {};
class SpecialMarker : public Marker {};
class Other : public Component {};

/// A transform of another class, as the UI canvas makes.
class WideTransform : public Transform {};

std::vector<std::string> Names(const std::vector<Marker*>& markers) {
    std::vector<std::string> names;
    for (Marker* m : markers) names.push_back(m->name());
    return names;
}

/// R ( A ( A1, A2 [inactive] ( A2a ) ), B )
struct Tree {
    // Initializers run in declaration order, so a parent must stand above its children, and
    // siblings are created in the order the queries are expected to visit them.
    GameObject* r = GameObject::Create("R");
    GameObject* a = GameObject::Create("A", r->transform());
    GameObject* a1 = GameObject::Create("A1", a->transform());
    GameObject* a2 = GameObject::Create("A2", a->transform());
    GameObject* a2a = GameObject::Create("A2a", a2->transform());
    GameObject* b = GameObject::Create("B", r->transform());
    Tree() {
        for (GameObject* go : {r, a, a1, a2, a2a, b}) go->AddComponent<Marker>();
        // A2a stays active itself but is inactive in the hierarchy through its parent, so default
        // queries leave out both.
        a2->SetActive(false);
    }
};
}  // namespace

using GameObjects = WorldTest;

TEST_F(GameObjects, ComponentQueriesWalkTheHierarchyDepthFirstInSiblingOrder) {
    Tree t;
    EXPECT_EQ(Names(t.r->GetComponentsInChildren<Marker>()), (std::vector<std::string>{"R", "A", "A1", "B"}));
    EXPECT_EQ(Names(t.r->GetComponentsInChildren<Marker>(true)),
              (std::vector<std::string>{"R", "A", "A1", "A2", "A2a", "B"}));
    // The filter applies to the starting object too: A2 is inactive, so neither it nor A2a below
    // it answers.
    EXPECT_EQ(t.a2->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(t.a2->GetComponentInChildren<Marker>(true)->name(), "A2");
    EXPECT_EQ(t.a2a->GetComponentInParent<Marker>()->name(), "A") << "inactive ones on the way are skipped";
    EXPECT_EQ(t.a2a->GetComponentInParent<Marker>(true)->name(), "A2a");
    EXPECT_EQ(t.a1->GetComponentInParent<Marker>()->name(), "A1");
    EXPECT_EQ(t.a1->GetComponent<Transform>(), t.a1->transform());
    EXPECT_EQ(t.a1->GetComponent<Other>(), nullptr);
}

TEST_F(GameObjects, GetComponentFindsDerivedTypesInListOrder) {
    GameObject* go = GameObject::Create("X");
    auto* special = go->AddComponent<SpecialMarker>();
    auto* plain = go->AddComponent<Marker>();
    go->AddComponent<Other>();
    // The derived marker was added first and is a Marker as well, so it wins over the exact type
    // behind it.
    EXPECT_EQ(go->GetComponent<Marker>(), special);
    EXPECT_EQ(go->GetComponents<Marker>(), (std::vector<Marker*>{special, plain}));
    EXPECT_EQ(plain->GetComponent<SpecialMarker>(), special) << "components forward to their object";
    EXPECT_EQ(go->components().front(), go->transform());
    // The transform, two markers and one Other.
    EXPECT_EQ(go->componentCount(), 4);
}

TEST_F(GameObjects, FindReturnsTheFirstActiveMatchInSceneOrder) {
    Tree t;
    GameObject* late = GameObject::Create("A1");  // a root after R
    SceneManager::DontDestroyOnLoad(GameObject::Create("Kept"));
    World::CreateDormant("Dormant");

    EXPECT_EQ(GameObject::Find("A1"), t.a1);
    EXPECT_EQ(GameObject::Find("A2a"), nullptr) << "inactive in hierarchy";
    // A name with a slash is followed as a path from a root, and a leading slash makes no
    // difference to that.
    EXPECT_EQ(GameObject::Find("R/A/A1"), t.a1);
    EXPECT_EQ(GameObject::Find("/R/B"), t.b);
    EXPECT_EQ(GameObject::Find("A/A1"), nullptr) << "a path starts at a root";
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(GameObject::Find("Dormant"), nullptr);
    // This hides the A1 below A as well, so the search goes on to the root of the same name.
    t.a->SetActive(false);
    EXPECT_EQ(GameObject::Find("A1"), late);
}

TEST_F(GameObjects, LayersOutsideTheRangeAreRefused) {
    LogCapture capture;
    GameObject* go = GameObject::Create("X");
    go->SetLayer(31);
    // Both 32 and -1 log an error and leave the accepted 31 in place.
    go->SetLayer(32);
    go->SetLayer(-1);
    EXPECT_EQ(go->layer(), 31);
    EXPECT_EQ(capture.errors().size(), 2u);
}

TEST_F(GameObjects, TagsCompareExactly) {
    GameObject* go = GameObject::Create("X");
    EXPECT_TRUE(go->CompareTag("Untagged"));
    go->SetTag("Player");
    EXPECT_TRUE(go->transform()->CompareTag("Player"));
    EXPECT_FALSE(go->CompareTag("player"));
}

TEST_F(GameObjects, ASecondTransformIsRefused) {
    LogCapture capture;
    GameObject* a = GameObject::Create("A");
    EXPECT_EQ(a->AddComponent<Transform>(), nullptr);
    EXPECT_NE(a->AddComponent(std::make_unique<Marker>()), nullptr);
    // The transform made with the object and the marker; the refused transform adds nothing.
    EXPECT_EQ(a->componentCount(), 2);
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(GameObjects, AnObjectCanBeMadeWithATransformOfAnotherClass) {
    // The class of the transform is chosen at creation, because AddComponent refuses a second one.
    GameObject* go = GameObject::Create<WideTransform>("Panel");
    EXPECT_NE(dynamic_cast<WideTransform*>(go->transform()), nullptr);
    EXPECT_EQ(go->GetComponent<WideTransform>(), go->transform());
}

TEST_F(GameObjects, ComponentsAnswerTheirObjectsNameAndATypeName) {
    GameObject* go = GameObject::Create("X");
    auto* marker = go->AddComponent<Marker>();
    EXPECT_EQ(marker->name(), "X");
    // A component has no name of its own: the new name is written to its object.
    marker->SetName("Y");
    EXPECT_EQ(go->name(), "Y");
    // Marker declares no TypeName, and the answer is still its bare class name, without the
    // enclosing namespace.
    EXPECT_STREQ(marker->TypeName(), "Marker");
    EXPECT_STREQ(go->transform()->TypeName(), "Transform");
}
