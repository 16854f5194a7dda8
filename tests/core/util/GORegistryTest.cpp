/*
 * Checks a registry that keeps one slot per component class: lists keyed by game object, lists
 * keyed by a string, and single instances. Tests fetch a slot, add or remove components and
 * compare counts, lookups, object lifetimes and log lines. Destruction is checked after
 * World::Step, and a scene unload replaces the slots, so a slot has to be fetched again
 * afterwards.
 */
#include "core/util/GORegistry.h"
#include "core/util/Debug.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/loop/World.h>
#include <engine/scene/AsyncOperation.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <string>

using namespace Vantu;

namespace Probes {
// The namespace has a name because the log test compares class names in full, such as
// Probes::Marker.
class Marker : public Behaviour {};
class Keyed : public Behaviour {};
class Solo : public Behaviour {};
}  // namespace Probes

namespace {

using Probes::Keyed;
using Probes::Marker;
using Probes::Solo;

class GORegistryTest : public ScenarioTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, and Init then prepares the registry for the test.
        ScenarioTest::SetUp();
        GORegistry::Init();
    }
    template <class T>
    static T* Make(const std::string& name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(GORegistryTest, AnObjectKeepsItsFirstRegistrationAndUnknownKeysFindNothing) {
    GameObject* shared = GameObject::Create("Shared");
    auto* first = shared->AddComponent<Marker>();
    // Two markers on one object share a key, since the list is keyed by game object; the second
    // Add leaves the first in place.
    auto* second = shared->AddComponent<Marker>();
    auto& markers = GORegistry::Get<Marker>();

    markers.Add(first);
    markers.Add(second);
    EXPECT_EQ(markers.Count(), 1);
    EXPECT_EQ(markers.Find(shared), first);
    EXPECT_EQ(markers.Find(GameObject::Create("Stranger")), nullptr);

    auto& keyed = GORegistry::GetByHash<Keyed>();
    auto* a = Make<Keyed>("A");
    keyed.Add("gate", a);
    // A key that is taken keeps its component, so the lookup below still finds A.
    keyed.Add("gate", Make<Keyed>("B"));
    EXPECT_EQ(keyed.Find("gate"), a);
    EXPECT_EQ(keyed.Find("nothing"), nullptr);
    // Removing an unknown key changes nothing and logs no error, as the last check of this test
    // confirms.
    keyed.Remove("nothing");
    keyed.Remove("gate");
    EXPECT_EQ(keyed.Count(), 0);

    markers.Remove(second);  // same object: its entry goes, whichever component asks
    EXPECT_EQ(markers.Find(shared), nullptr);
    EXPECT_TRUE(log().errors().empty());
}

TEST_F(GORegistryTest, ClearAndDestroyDestroysTheObjectsWhileClearOnlyForgets) {
    auto& markers = GORegistry::Get<Marker>();
    // Ref reads as null once its object is destroyed, so it can be tested where a plain pointer
    // would dangle.
    Ref<GameObject> kept(Make<Marker>("Kept")->gameObject());
    markers.Add(kept->GetComponent<Marker>());
    // Clear forgets the entry but leaves the object, so the later ClearAndDestroy no longer
    // reaches it.
    markers.Clear();
    Ref<GameObject> destroyed(Make<Marker>("Destroyed")->gameObject());
    markers.Add(destroyed->GetComponent<Marker>());

    markers.ClearAndDestroy();
    World::Step();

    EXPECT_EQ(markers.Count(), 0);
    EXPECT_NE(kept.Get(), nullptr);
    EXPECT_EQ(destroyed.Get(), nullptr);
}

TEST_F(GORegistryTest, ASingletonDestroysTheObjectOfTheInstanceItReplaces) {
    auto& solo = GORegistry::Singleton<Solo>();
    Ref<GameObject> old(Make<Solo>("Old")->gameObject());
    solo.Set(old->GetComponent<Solo>());
    auto* replacement = Make<Solo>("New");
    // The id is taken while the object is alive, because the pointer must not be used once Clear
    // has destroyed it.
    const InstanceId replacementId = replacement->GetInstanceID();

    solo.Set(replacement);
    World::Step();
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(solo.Instance(), replacement);

    solo.Clear();
    World::Step();
    EXPECT_EQ(solo.Instance(), nullptr);
    EXPECT_FALSE(Object::IsAlive(replacementId));
    solo.Clear();  // empty: nothing happens
}

TEST_F(GORegistryTest, AnySceneUnloadHandsOutFreshEmptySlotsAndDestroysNothing) {
    SceneManager::SetBuildList({"scenes/Main", "scenes/Extra"});
    for (const char* path : {"scenes/Main", "scenes/Extra"}) {
        SceneManager::RegisterSceneBuilder(path, [](Scene scene) { GameObject::Create(scene.name() + "Root"); });
    }
    SceneManager::LoadScene(0);
    // Loaded additively, so the first scene stays open while the second is unloaded.
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    auto& before = GORegistry::Get<Marker>();
    auto* marker = Make<Marker>("Registered");
    before.Add(marker);

    AsyncOperation* unload = SceneManager::UnloadSceneAsync(1);
    ASSERT_NE(unload, nullptr);
    // At most ten steps, so an unload that does not finish cannot hang the test.
    for (int i = 0; i < 10 && !unload->isDone(); ++i) World::Step();

    auto& after = GORegistry::Get<Marker>();
    EXPECT_EQ(after.Count(), 0);
    EXPECT_EQ(after.Find(marker->gameObject()), nullptr);
    EXPECT_TRUE(Object::IsAlive(marker->GetInstanceID()));
    // The fetch after the unload created this one slot; the earlier ones are gone.
    EXPECT_EQ(GORegistry::Count(), 1);
}

TEST_F(GORegistryTest, WithDebugLogEveryChangeIsWrittenAndPrintListsClassesInRegistrationOrder) {
    Debug::SetDebugMode(true);
    GORegistry::DebugLog = true;
    auto* marker = Make<Marker>("M");
    GORegistry::Get<Marker>().Add(marker);
    GORegistry::Get<Marker>().Remove(marker);
    // The marker is already gone, so this call must add no line to the log.
    GORegistry::Get<Marker>().Remove(marker);
    GORegistry::Singleton<Solo>().Set(Make<Solo>("S"));
    GORegistry::Singleton<Solo>().Clear();

    EXPECT_EQ(GORegistry::Print(), "Vantu::GORegistry: Probes::Marker Probes::Solo");
    // Called directly, with no real unload, to get the line written for a cleared registry.
    GORegistry::SceneUnloaded(Scene());

    // The leading number is the count after the change, 1 after Add and 0 after Remove. In the
    // last line it is the number of registered classes, 2.
    const char* expected[] = {"Log: 1 Probes::Marker registered", "Log: 0 Probes::Marker deregistered",
                              "Log: singleton Probes::Solo registered", "Log: singleton Probes::Solo cleared",
                              "Log: 2 Vantu::GORegistry: Probes::Marker Probes::Solo  cleared"};
    std::vector<std::string> written;
    // Entries of all levels are collected, so one extra message of any kind fails the comparison.
    for (const LogEntry& entry : log().entries()) written.push_back(entry.message);
    EXPECT_EQ(written, std::vector<std::string>(std::begin(expected), std::end(expected)));
}

}  // namespace
