/*
 * Checks that Instantiate copies a whole object tree, from a dormant loaded template or from a
 * live object. References that point inside the copied tree must lead to the matching copies,
 * while references to anything outside keep their target. The tests also fix when lifecycle hooks
 * run, by comparing the shared HookProbe log with an exact list, so hooks caused by the setup must
 * be cleared from it first.
 */
#include <engine/serialization/Instantiate.h>

#include <gtest/gtest.h>

#include <engine/core/LogCapture.h>
#include <engine/resources/Resources.h>
#include <engine/scene/SceneManager.h>

#include "tests/engine/serialization/SerializationTestTypes.h"

namespace {
using Instantiating = DataTest;
}

TEST_F(Instantiating, ATemplateCopyRemapsInternalReferencesAndKeepsOthers) {
    GameObject* original = Resources::Load<GameObject>("Units/Tower");
    ASSERT_NE(original, nullptr);
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // The suffix goes on the root only; the child is still found as "Top" below.
    EXPECT_EQ(copy->name(), "Tower(Clone)");
    EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
    EXPECT_FALSE(copy->isDormant());
    EXPECT_TRUE(copy->activeInHierarchy());

    auto* tower = copy->GetComponent<Tower>();
    auto* top = copy->transform()->Find("Top")->gameObject()->GetComponent<Spinner>();
    EXPECT_EQ(tower->health, 100);
    // The tower's reference to its child must follow the copy. The next check makes sure that it
    // doesn't still lead into the template.
    EXPECT_EQ(tower->spinner.Get(), top);
    EXPECT_NE(tower->spinner.Get(), original->GetComponent<Tower>()->spinner.Get());
    // The same rule upwards: the child refers to the root's transform.
    EXPECT_EQ(top->pivot.Get(), copy->transform());
    EXPECT_FLOAT_EQ(top->speed, 4.0f);
    // Outside the tree: the same asset as the template's.
    EXPECT_EQ(tower->settings, original->GetComponent<Tower>()->settings);
    EXPECT_EQ(tower->lazySettings.path(), "Data/Archer");

    // Hooks ran for the copy only, parent first; the template stays dormant.
    EXPECT_EQ(HookProbe::log(), (std::vector<std::string>{"Tower(Clone).Awake", "Tower(Clone).OnEnable",
                                                          "Top.Awake", "Top.OnEnable"}));
    EXPECT_TRUE(original->isDormant());
}

TEST_F(Instantiating, ALiveCopyKeepsLayersTagsFlagsAndLocalValuesUnderItsParent) {
    GameObject* holder = GameObject::Create("Holder");
    // The offset makes local and world positions differ, so the check of the copy's local position
    // would notice if the world position had been kept instead.
    holder->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* outside = GameObject::Create("Outside");
    auto* outsideSpinner = outside->AddComponent<Spinner>();

    GameObject* unit = GameObject::Create("Unit");
    unit->SetLayer(8);
    unit->SetTag("Player");
    unit->transform()->SetLocalPosition(Vector3(1, 2, 3));
    GameObject* arm = GameObject::Create("Arm", unit->transform());
    // Made inactive before it gets its component, so that component's hooks don't run on the
    // original either.
    arm->SetActive(false);
    auto* spinner = unit->AddComponent<Spinner>();
    spinner->label = "unit";
    // The references cover each direction: partner leads out of the tree, pivot to a child, target
    // to the object itself, and the list mixes an inner and an outer object.
    spinner->partner = outsideSpinner;
    spinner->pivot = arm->transform();
    spinner->target = unit;
    spinner->list = {Ref<GameObject>(arm), Ref<GameObject>(outside)};
    auto* disabled = arm->AddComponent<Spinner>();
    disabled->SetEnabled(false);
    // Adding a component to the active objects may already have logged hooks; only those of the
    // copy should count.
    HookProbe::log().clear();

    GameObject* copy = Instantiate(unit, holder->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_EQ(copy->tag(), "Player");
    GameObject* copiedArm = copy->transform()->Find("Arm")->gameObject();
    EXPECT_FALSE(copiedArm->activeSelf());
    EXPECT_FALSE(copiedArm->GetComponent<Spinner>()->enabled());

    auto* copied = copy->GetComponent<Spinner>();
    EXPECT_EQ(copied->label, "unit");
    EXPECT_EQ(copied->partner.Get(), outsideSpinner);
    EXPECT_EQ(copied->pivot.Get(), copiedArm->transform());
    EXPECT_EQ(copied->target, copy);
    ASSERT_EQ(copied->list.size(), 2u);
    // List elements are remapped one by one: the arm becomes its copy, while the outside object
    // stays the same.
    EXPECT_EQ(copied->list[0].Get(), copiedArm);
    EXPECT_EQ(copied->list[1].Get(), outside);
    // The inactive arm runs nothing; its references were set before Awake.
    EXPECT_EQ(HookProbe::log(), (std::vector<std::string>{"Unit(Clone).Awake", "Unit(Clone).OnEnable"}));
}

TEST_F(Instantiating, HooksRunOnlyForCopiesActiveInHierarchy) {
    GameObject* sleeper = Resources::Load<GameObject>("Units/Sleeper");
    ASSERT_NE(sleeper, nullptr);
    GameObject* copy = Instantiate(sleeper);
    EXPECT_FALSE(copy->activeSelf());
    // The copy keeps the template's inactive state, so its hooks are held back until
    // SetActive(true) below. They then log the name with the suffix, since the copy was renamed
    // long before.
    EXPECT_TRUE(HookProbe::log().empty());
    copy->SetActive(true);
    EXPECT_EQ(HookProbe::log(), (std::vector<std::string>{"Sleeper(Clone).Awake", "Sleeper(Clone).OnEnable"}));

    HookProbe::log().clear();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    // Here the parent is what is inactive. Hooks depend on the whole chain of parents, not on the
    // copied object's own flag.
    GameObject* under = Instantiate(Resources::Load<GameObject>("Units/Tower"), hidden->transform());
    EXPECT_FALSE(under->activeInHierarchy());
    EXPECT_TRUE(HookProbe::log().empty());
}

TEST_F(Instantiating, TheComponentFormAnswersTheCopysComponent) {
    Tower* original = Resources::Load<Tower>("Units/Tower");
    ASSERT_NE(original, nullptr);
    // Passing a component copies the entire object that it belongs to, children included, and
    // returns the matching component of the copy.
    Tower* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->gameObject()->name(), "Tower(Clone)");
    EXPECT_EQ(copy->spinner.Get()->gameObject()->transform()->parent(), copy->transform());
}

TEST_F(Instantiating, CopyingIntoItsOwnOriginalCopiesTheOriginalTreeOnce) {
    GameObject* unit = GameObject::Create("Unit");
    GameObject::Create("Child", unit->transform());
    // The copy becomes a child of the object being copied. If it were attached before the children
    // were walked, it would be copied into itself. Unit ends with two children, Child and the
    // copy; the copy has just its own Child.
    GameObject* copy = Instantiate(unit, unit->transform());
    EXPECT_EQ(unit->transform()->childCount(), 2);
    EXPECT_EQ(copy->transform()->childCount(), 1);

    LogCapture log;
    // The cast gives the null a type, which the compiler needs to choose the form of Instantiate.
    // A null original returns null and logs one error.
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
}
