/*
 * Loads scenes from JSON and checks what they build: objects, references, the order of hooks, and
 * the error text when a file is faulty. The "Main" and "Broken" scenes go through SceneManager and
 * come from the mounted fixture folder. The fault and depth tests write their own files under the
 * temp folder and hand that folder to SceneLoader::Load, inside a World::BuildScope and into the
 * active scene. The fixture empties the hook log before a test, so a test can compare or reject
 * the log as a whole.
 */
#include <engine/serialization/SceneLoader.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/math/Quaternion.h>
#include <engine/resources/Resources.h>
#include <engine/scene/SceneManager.h>

#include "tests/engine/serialization/SerializationTestTypes.h"

namespace {

using SceneFiles = DataTest;

// Looks at root objects only and returns the first with this name. Without a match it returns
// nullptr, so callers assert on the result before they use it.
GameObject* Root(const Scene& scene, const std::string& name) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root->name() == name) return root;
    }
    return nullptr;
}

// The path is taken relative to the object, which must not be null because it is dereferenced at
// once. A path that leads nowhere gives nullptr.
GameObject* Child(GameObject* object, const std::string& path) {
    Transform* found = object->transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

}  // namespace

TEST_F(SceneFiles, LoadsObjectsChildrenTemplatesAndReferences) {
    // Must exist before the load, or errors logged during it would be missed.
    LogCapture log;
    SceneManager::LoadScene("Main");
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front().message;
    Scene scene = SceneManager::GetActiveScene();
    ASSERT_EQ(scene.name(), "Main");
    ASSERT_EQ(scene.rootCount(), 2);
    GameObject* world = Root(scene, "World");
    GameObject* other = Root(scene, "Other");
    ASSERT_NE(world, nullptr);
    ASSERT_NE(other, nullptr);

    EXPECT_EQ(world->layer(), 8);
    EXPECT_EQ(other->layer(), 9);
    EXPECT_EQ(world->tag(), "Player");
    EXPECT_EQ(world->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(world->transform()->localRotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(world->transform()->localScale(), Vector3(2, 2, 2));

    GameObject* arm = Child(world, "Arm");
    GameObject* tower = Child(world, "Tower1");
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(tower, nullptr);
    auto* spinner = world->GetComponent<Spinner>();
    EXPECT_FLOAT_EQ(spinner->speed, 2.5f);
    EXPECT_EQ(spinner->label, "world");
    EXPECT_EQ(spinner->count, 0);  // omitted: keeps its default
    // pivot is a reference to a Transform and partner one to a Spinner, so each is compared with
    // that part of the object and not with the object itself. Partner also points forward, into a
    // root that comes later in the scene.
    EXPECT_EQ(spinner->pivot.Get(), arm->transform());
    EXPECT_EQ(spinner->partner.Get(), other->GetComponent<Spinner>());

    // The object's own active flag and the component's enabled flag are stored apart, so both are
    // checked.
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_FALSE(arm->GetComponent<Spinner>()->enabled());
    // target is a plain pointer, filled like the Ref fields; here it points from a child back up
    // to its parent.
    EXPECT_EQ(arm->GetComponent<Spinner>()->target, world);

    // The nested template: its overrides, its own references remapped to the
    // instance, and a reference of the overrides into the scene file.
    auto* towerComponent = tower->GetComponent<Tower>();
    ASSERT_NE(towerComponent, nullptr);
    EXPECT_EQ(towerComponent->health, 50);
    EXPECT_EQ(tower->transform()->localPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(towerComponent->owner.Get(), other);
    GameObject* top = Child(tower, "Top");
    ASSERT_NE(top, nullptr);
    // The two references inside the template run in opposite directions: from Tower down to Top's
    // Spinner, and from that Spinner back up to the tower's transform. Both must end at this
    // instance's objects.
    EXPECT_EQ(towerComponent->spinner.Get(), top->GetComponent<Spinner>());
    EXPECT_EQ(top->GetComponent<Spinner>()->pivot.Get(), tower->transform());
    // Compares addresses: the field must hold the same asset object that Resources::Load returns,
    // not an equal copy.
    EXPECT_EQ(towerComponent->settings, Resources::Load<UnitSettings>("Data/Knight"));

    const auto& list = other->GetComponent<Spinner>()->list;
    // The null in the middle counts as an entry, so later ones keep their positions. The last
    // entry reaches from the scene into the template instance.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Get(), arm);
    EXPECT_EQ(list[1].Get(), nullptr);
    EXPECT_EQ(list[2].Get(), top);
}

// The expected log goes depth first, and an object gets Awake and OnEnable together before the
// next object gets its Awake. All of World's branch therefore comes before Other.
TEST_F(SceneFiles, HooksRunAfterTheWholeSceneIsBuiltParentFirst) {
    SceneManager::LoadScene("Main");
    GameObject* world = Root(SceneManager::GetActiveScene(), "World");
    ASSERT_NE(world, nullptr);
    // Its partner lies in a later root, yet was set before Awake.
    EXPECT_TRUE(world->GetComponent<Spinner>()->partnerSetAtAwake);
    // Arm is inactive: no hook; the template's own objects never get any.
    EXPECT_EQ(HookProbe::log(), (std::vector<std::string>{"World.Awake", "World.OnEnable", "Tower1.Awake",
                                                          "Tower1.OnEnable", "Top.Awake", "Top.OnEnable",
                                                          "Other.Awake", "Other.OnEnable"}));
}

TEST_F(SceneFiles, AFaultyFileLoadsNothingAndTheErrorNamesFileAndObject) {
    LogCapture log;
    // Taken before the load, so an object left behind by the failed scene would show as a higher
    // count.
    int before = World::objectCount();
    SceneManager::LoadScene("Broken");
    EXPECT_FALSE(SceneManager::GetSceneByName("Broken").IsValid());
    EXPECT_EQ(World::objectCount(), before);
    EXPECT_TRUE(HookProbe::log().empty());
    // The object is named by its path from the root, Holder/Bad, not by its bare name.
    EXPECT_TRUE(log.Contains("scenes/Broken.json: object Holder/Bad: unknown component \"NoSuchComponent\""));
}

TEST_F(SceneFiles, EachFaultIsReported) {
    // objects is the JSON array placed under "objects" in the file; expected is a part of the
    // error, so a case may leave out the file or object prefix.
    struct Case {
        const char* objects;
        const char* expected;
    };
    const Case cases[] = {
        {R"([{"name": "A", "components": [{"type": "Spinner", "sped": 1}]}])",
         "scenes/Case.json: object A, component Spinner: field sped: unknown field \"sped\""},
        {R"([{"name": "A", "colour": 1}])", "scenes/Case.json: object A: field colour: unknown field"},
        {R"([{"name": "A", "components": [{"type": "Spinner", "partner": {"ref": "A/Missing"}}]}])",
         "object A, component Spinner: field partner: no object \"A/Missing\""},
        {R"([{"name": "A", "components": [{"type": "Spinner", "pivot": {"ref": "A", "type": "Spinner"}}]}])",
         "field pivot: a Spinner does not fit the field"},
        {R"([{"name": "A", "components": [{"type": "Spinner", "pivot": {"ref": "A", "type": "Nothing"}}]}])",
         "unknown type \"Nothing\""},
        {R"([{"name": "A", "components": [{"type": "Tower"}]}])",
         "object A, component Tower: field spinner: a required field is missing"},
        {R"([{"name": "A", "components": [{"type": "Tower", "spinner": null}]}])", "a required reference is null"},
        {R"([{"name": "A", "components": [{"type": "Spinner", "speed": "fast"}]}])",
         "field speed: expected a number, found a text"},
        {R"([{"name": "A", "layer": "Sky"}])", "unknown layer \"Sky\""},
        {R"([{"name": "A", "tag": "Boss"}])", "unknown tag \"Boss\""},
        {R"([{"template": "Units/Nothing"}])", "no template \"Units/Nothing\""},
        {R"([{"template": "Units/Tower", "overrides": {"components": {"Spinner": {"speed": 1}}}}])",
         "the template has no component \"Spinner\""},
        {R"([{"template": "Units/Tower", "overrides": {"health": 3}}])", "field health: unknown field"},
        {R"([{"name": "A", "components": [{"type": "Tower", "enabled": 1, "spinner": {"ref": "A"}}]}])",
         "\"enabled\" must be true or false"},
    };
    std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "scene-faults";
    std::filesystem::create_directories(root / "scenes");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        // The stream is a temporary: it closes at the end of this statement, so the text is on
        // disk before the load. Opening it also truncates the file, which lets each case replace
        // the one before.
        std::ofstream(root / "scenes" / "Case.json") << R"({"objects": )" << c.objects << "}";
        Scene scene = SceneManager::GetActiveScene();
        std::string error;
        bool loaded = false;
        {
            World::BuildScope build(scene);
            // The scene is passed without an extension, while the expected errors name the file
            // with ".json".
            loaded = SceneLoader::Load(root.string(), "scenes/Case", scene, error);
        }
        EXPECT_FALSE(loaded);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // The cases share the active scene, so this also shows that the next case starts from an
        // empty one.
        EXPECT_EQ(scene.rootCount(), 0);
    }
    // The log is not cleared between cases, so one check covers them all.
    EXPECT_TRUE(HookProbe::log().empty());
}

TEST_F(SceneFiles, AFileNestedTooDeeplyIsRefusedBeforeItIsBuilt) {
    // Building recurses per object level: a hostile file must not run it out of stack.
    std::string objects = R"([{"name": "A")";
    // Each level adds an array and an object, so the text nests about 200,000 brackets deep.
    // Openers and closers match in number, which keeps the JSON well formed and leaves the depth
    // as the reason for refusal.
    for (int i = 0; i < 100000; ++i) objects += R"(, "children": [{"name": "A")";
    for (int i = 0; i < 100000; ++i) objects += "}]";
    objects += "}]";
    std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "scene-deep";
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "Deep.json") << R"({"objects": )" << objects << "}";
    Scene scene = SceneManager::GetActiveScene();
    std::string error;
    bool loaded = true;
    {
        World::BuildScope build(scene);
        loaded = SceneLoader::Load(root.string(), "scenes/Deep", scene, error);
    }
    EXPECT_FALSE(loaded);
    // The expected text stops before the limit itself, so changing that number does not break the
    // test.
    EXPECT_NE(error.find("scenes/Deep.json: nested deeper than"), std::string::npos) << error;
    EXPECT_EQ(scene.rootCount(), 0);
}
