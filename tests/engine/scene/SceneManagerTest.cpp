/*
 * Drives scene loading and unloading and checks the exact order of what happens. The fixture
 * builds its scenes in code, and both the probe components and the scene event handlers write to
 * one shared log, so object hooks and announcements can be compared as a single sequence.
 * Immediate loads finish inside the call, whereas asynchronous ones need World::Step to advance
 * them. Tests empty the log after their setup steps when only the later entries matter.
 */
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Ref.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/scene/AsyncOperation.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>
#include "tests/support/HookProbe.h"
#include "tests/support/WorldTest.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using Log = std::vector<std::string>;

namespace {
// Writes to the list the probes use, which is what makes the order of events against hooks
// visible.
void Note(const std::string& entry) { HookProbe::log().push_back(entry); }

/// Every scene of the build list is built in code: one root named after the
/// scene with a probe, and a child.
class Scenes : public WorldTest {
protected:
    // The base setup runs first, then the log is emptied, so each test starts with only its own
    // entries. Indices follow the list order: Boot 0, Menu 1, Battle 2.
    void SetUp() override {
        WorldTest::SetUp();
        HookProbe::log().clear();
        SceneManager::SetBuildList({"scenes/Boot", "scenes/Menu", "scenes/Battle"});
        for (const char* name : {"scenes/Boot", "scenes/Menu", "scenes/Battle"}) {
            SceneManager::RegisterSceneBuilder(name, [](Scene scene) {
                GameObject* root = GameObject::Create(scene.name());
                root->AddComponent<HookProbe>();
                // Created under the root, so the expected logs show the order between parent and
                // child as well as between scenes.
                GameObject::Create(scene.name() + "Child", root->transform())->AddComponent<HookProbe>();
            });
        }
        SceneManager::sceneLoaded += Handler<Scene, LoadSceneMode>::Closure(
            1, [](Scene s, LoadSceneMode) { Note("loaded " + s.name()); }, "loaded");
        SceneManager::sceneUnloaded += Handler<Scene>::Closure(2, [](Scene s) { Note("unloaded " + s.name()); }, "unloaded");
        SceneManager::activeSceneChanged += Handler<Scene, Scene>::Closure(
            3, [](Scene from, Scene to) { Note("active " + from.name() + "->" + to.name()); }, "active");
    }
    // Returns the entries since the last call and empties the log, so calling it without using the
    // result discards the noise of the setup.
    static Log Take() {
        Log taken = HookProbe::log();
        HookProbe::log().clear();
        return taken;
    }
    // Follows the manager's own scene order, which the tests compare too. The scene that keeps
    // objects across loads is not counted in it.
    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i).name());
        return names;
    }
};
}  // namespace

TEST_F(Scenes, AnImmediateLoadIsBuiltAwakeAndAnnouncedBeforeItReturns) {
    SceneManager::LoadScene(1);
    // The world starts with a scene called Untitled, which a default load replaces. The active
    // scene changes before any new object wakes, so Awake can already rely on it. Each object gets
    // Awake and OnEnable together, parent before child, and "loaded" comes last.
    EXPECT_EQ(Take(), (Log{"unloaded Untitled", "active Untitled->Menu", "Menu.Awake", "Menu.OnEnable",
                           "MenuChild.Awake", "MenuChild.OnEnable", "loaded Menu"}));
    Scene menu = SceneManager::GetActiveScene();
    EXPECT_EQ(menu.name(), "Menu");
    EXPECT_EQ(menu.path(), "scenes/Menu");
    EXPECT_EQ(menu.buildIndex(), 1);
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_EQ(menu.rootCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("Menu"), menu);
    EXPECT_EQ(SceneManager::GetSceneByPath("scenes/Menu"), menu);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), menu);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu"}));
}

TEST_F(Scenes, ASingleLoadUnloadsEveryOtherSceneButKeepsDontDestroyOnLoad) {
    SceneManager::LoadScene("Boot");
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    GameObject* kept = GameObject::Create("Kept");
    SceneManager::DontDestroyOnLoad(kept);
    // Taken while Menu is still loaded, so that it can be seen turning null once the scene is
    // gone.
    Ref<GameObject> menuRoot(GameObject::Find("Menu"));
    Take();

    SceneManager::LoadScene("scenes/Battle", LoadSceneMode::Single);
    // Old scenes leave one after the other in load order. Within a scene every OnDisable runs
    // before the first OnDestroy, so no object is destroyed while a sibling or child is still
    // enabled. The new scene is built only after both are gone.
    EXPECT_EQ(Take(), (Log{"Boot.OnDisable", "BootChild.OnDisable", "Boot.OnDestroy", "BootChild.OnDestroy",
                           "unloaded Boot", "Menu.OnDisable", "MenuChild.OnDisable", "Menu.OnDestroy",
                           "MenuChild.OnDestroy", "unloaded Menu", "active Boot->Battle", "Battle.Awake",
                           "Battle.OnEnable", "BattleChild.Awake", "BattleChild.OnEnable", "loaded Battle"}));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Battle"}));
    EXPECT_EQ(menuRoot.Get(), nullptr);
    EXPECT_TRUE(Object::IsAlive(kept->GetInstanceID()));
    // The kept object has moved to a scene of its own, which explains why it survives and yet is
    // missing from the loaded names.
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::Find("Kept"), kept);
}

TEST_F(Scenes, AnAdditiveLoadKeepsTheOthersAndTheActiveScene) {
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(2, LoadSceneMode::Additive);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Boot", "Battle"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Battle")));
    EXPECT_EQ(GameObject::Create("New")->scene().name(), "Battle") << "new roots go to the active scene";
}

TEST_F(Scenes, AnAsynchronousLoadProgressesOverFramesAndCompletesInItsLastOne) {
    SceneManager::LoadScene(0);
    Take();
    AsyncOperation* operation = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    int completions = 0;
    // Attaching the handler after the call is early enough, because the operation completes only
    // in a later step.
    operation->completed += Handler<AsyncOperation*>::Closure(4, [&completions](AsyncOperation*) { ++completions; },
                                                              "completed");
    std::vector<float> progress;
    while (!operation->isDone()) {
        // Bounds the loop, so a load that never finishes fails the test instead of hanging it.
        ASSERT_LE(progress.size(), 10u);
        // Until the operation is done nothing of the scene can be found, and progress waits at no
        // more than 0.9.
        EXPECT_EQ(GameObject::Find("Menu"), nullptr);
        EXPECT_LE(operation->progress(), 0.9f);
        World::Step();
        progress.push_back(operation->progress());
    }
    // The load takes four steps: progress rises over the first two, reaches 0.9 in the third, and
    // in the fourth the scene is activated and progress becomes 1.
    EXPECT_EQ(progress.size(), 4u);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
    EXPECT_EQ(completions, 1);
    Log log = Take();
    EXPECT_NE(std::find(log.begin(), log.end(), "loaded Menu"), log.end());
}

TEST_F(Scenes, AsynchronousOperationsCompleteInTheOrderTheyStarted) {
    SceneManager::LoadScene(0);
    AsyncOperation* first = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    // Puts the first load one frame ahead of the second.
    World::Step();
    AsyncOperation* second = SceneManager::LoadSceneAsync("Battle", LoadSceneMode::Additive);
    first->SetAllowSceneActivation(false);
    // Six frames are more than the four a load needs, so whatever still waits is held back on
    // purpose: the first by its own flag, the second by the first.
    World::StepFrames(6);
    EXPECT_FALSE(first->isDone());
    EXPECT_FLOAT_EQ(first->progress(), 0.9f);
    EXPECT_FALSE(second->isDone()) << "held behind the first";
    EXPECT_FLOAT_EQ(second->progress(), 0.9f);
    Take();
    first->SetAllowSceneActivation(true);
    // One step is enough for both, since the second had finished its waiting and was blocked only
    // by its predecessor.
    World::Step();
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    Log log = Take();
    auto menu = std::find(log.begin(), log.end(), "loaded Menu");
    auto battle = std::find(log.begin(), log.end(), "loaded Battle");
    ASSERT_NE(menu, log.end());
    ASSERT_NE(battle, log.end());
    // Both iterators point into the same log, so the smaller one is the earlier entry.
    EXPECT_LT(menu, battle);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Boot", "Menu", "Battle"}));
}

TEST_F(Scenes, AnAsynchronousUnloadDestroysTheSceneInItsLastFrame) {
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    Scene menu = SceneManager::GetSceneByName("Menu");
    Ref<GameObject> root(GameObject::Find("Menu"));
    AsyncOperation* operation = SceneManager::UnloadSceneAsync(menu);
    ASSERT_NE(operation, nullptr);
    // An unload also takes four frames. After three the scene and its objects must be untouched,
    // and the next step removes them all at once.
    World::StepFrames(3);
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_NE(root.Get(), nullptr);
    World::Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(menu.isLoaded());
    EXPECT_EQ(menu.name(), "Menu") << "an unloaded scene's handle still reads its name";
    EXPECT_EQ(root.Get(), nullptr);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Boot"}));

    LogCapture capture;
    // Only Boot is left at this point, so the request is refused with null and one error instead
    // of leaving the world without a scene.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Boot"), nullptr) << "the last loaded scene stays";
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(Scenes, ScenesThatCannotBeFoundAreLoggedAndNothingChanges) {
    LogCapture capture;
    // The build list has indices 0 to 2, so 3 is the first one past its end and -1 lies below it.
    // Each of the four calls must log exactly one error, and the starting scene stays.
    SceneManager::LoadScene(3);
    SceneManager::LoadScene(-1);
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_EQ(capture.errors().size(), 4u);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Untitled"}));
    EXPECT_TRUE(Take() == Log{});
}

TEST_F(Scenes, AFailedLoadNamesTheSceneAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        SceneManager::SceneLoader loader;
    };
    // A loader can fail by returning false with an error text or by throwing. Both create an
    // object first, so there is something to clean up, and both must lead to the same message.
    const std::vector<Case> cases = {
        {"the loader reports an error",
         [](const std::string&, Scene, std::string& error) {
             GameObject::Create("Half")->AddComponent<HookProbe>();
             error = "unknown component 'Foo'";
             return false;
         }},
        {"the loader throws",
         [](const std::string&, Scene, std::string&) -> bool {
             GameObject::Create("Half")->AddComponent<HookProbe>();
             throw std::runtime_error("unknown component 'Foo'");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a world with no objects and only the Untitled scene, which the exact
        // counts below depend on. The build list and the loader are set after it.
        World::Reset();
        HookProbe::log().clear();
        LogCapture capture;
        SceneManager::SetBuildList({"scenes/Broken"});
        SceneManager::SetSceneLoader(c.loader);
        SceneManager::LoadScene(0, LoadSceneMode::Additive);
        ASSERT_EQ(capture.errors().size(), 1u);
        EXPECT_TRUE(capture.Contains("Scene 'Broken' could not be loaded: unknown component 'Foo'"));
        // The "Half" object made before the failure must be gone. It was still dormant, so it
        // disappears without Awake or OnDestroy ever running.
        EXPECT_EQ(World::objectCount(), 0);
        EXPECT_TRUE(HookProbe::log().empty()) << "no hook ran on the half-built objects";
        EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Untitled"}));
        // The failed scene is not left registered either: looking it up by its index gives an
        // invalid handle.
        EXPECT_FALSE(SceneManager::GetSceneByBuildIndex(0).IsValid());
    }
}

TEST_F(Scenes, TheLoaderBuildsScenesWithoutABuilderAndObjectsStayDormantUntilTheEnd) {
    std::vector<std::string> paths;
    SceneManager::SetBuildList({"scenes/Boot", "scenes/FromData"});
    // These checks run in the middle of a load. Objects created here go to the scene being built
    // although it is not loaded yet, and adding a component does not wake it.
    SceneManager::SetSceneLoader([&paths](const std::string& path, Scene scene, std::string&) {
        paths.push_back(path);
        GameObject* a = GameObject::Create("A");
        a->AddComponent<HookProbe>();
        EXPECT_TRUE(World::isBuilding());
        EXPECT_TRUE(a->isDormant());
        EXPECT_EQ(a->scene(), scene);
        EXPECT_FALSE(scene.isLoaded());
        const Log& log = HookProbe::log();
        EXPECT_EQ(std::count(log.begin(), log.end(), "A.Awake"), 0);
        return true;
    });
    // FromData has no builder and falls to the loader, while Boot still has the one from the
    // fixture. The recorded paths therefore contain only the first.
    SceneManager::LoadScene("FromData");
    SceneManager::LoadScene("Boot", LoadSceneMode::Additive);
    EXPECT_EQ(paths, (std::vector<std::string>{"scenes/FromData"})) << "a builder wins for its path";
    EXPECT_FALSE(World::isBuilding());
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isDormant());
    EXPECT_EQ(a->scene().name(), "FromData");
}

TEST_F(Scenes, RootObjectsMoveBetweenScenesWithTheirChildren) {
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    GameObject* boot = GameObject::Find("Boot");
    Scene menu = SceneManager::GetSceneByName("Menu");
    SceneManager::MoveGameObjectToScene(boot, menu);
    EXPECT_EQ(boot->scene(), menu);
    EXPECT_EQ(GameObject::Find("BootChild")->scene(), menu);
    // The moved root is placed after the roots already there, and its child follows without being
    // moved itself.
    EXPECT_EQ(menu.GetRootGameObjects(), (std::vector<GameObject*>{GameObject::Find("Menu"), boot}));
    EXPECT_EQ(SceneManager::GetSceneByName("Boot").rootCount(), 0);

    LogCapture capture;
    // Both calls name a child. Each is refused with one log entry, since moving it alone would
    // split it from its parent's scene.
    SceneManager::MoveGameObjectToScene(GameObject::Find("BootChild"), SceneManager::GetSceneByName("Boot"));
    SceneManager::DontDestroyOnLoad(GameObject::Find("MenuChild"));
    EXPECT_EQ(capture.entries().size(), 2u) << "only root objects move";
}

TEST_F(Scenes, UnloadingTheActiveSceneHandsOverToTheFirstLoadedOneAndOnlyLoadedScenesCanBeActive) {
    SceneManager::LoadScene(0);
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    SceneManager::LoadScene(2, LoadSceneMode::Additive);
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Battle")));
    Scene boot = SceneManager::GetSceneByName("Boot");
    Take();

    // Battle was loaded last and is active. When it goes, Boot takes over because it is the first
    // scene still loaded, ahead of Menu.
    SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene());
    // Exactly the number of frames an unload needs, with the handover happening in the last of
    // them.
    World::StepFrames(4);
    Log log = Take();
    EXPECT_NE(std::find(log.begin(), log.end(), "active Battle->Boot"), log.end());
    EXPECT_EQ(SceneManager::GetActiveScene(), boot);
    EXPECT_EQ(GameObject::Create("New")->scene(), boot);

    LogCapture capture;
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Battle"))) << "unloaded";
    // Puts an object in the persistent scene so that a valid handle to it can be obtained. That
    // scene is refused as active even though it holds live objects.
    SceneManager::DontDestroyOnLoad(GameObject::Create("Kept"));
    EXPECT_FALSE(SceneManager::SetActiveScene(GameObject::Find("Kept")->scene())) << "the don't-destroy-on-load scene";
    EXPECT_EQ(capture.errors().size(), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene(), boot);
    EXPECT_TRUE(Take().empty()) << "no change was announced";
}

TEST_F(Scenes, CanBeLoadedAnswersQuietlyForIndicesNamesPathsAndBuilders) {
    // Registered but not in the build list: a builder alone makes its full path loadable. The
    // short name "Arena" stays unknown, while "Menu" works because its path is in the list.
    SceneManager::RegisterSceneBuilder("generated/Arena", [](Scene) {});
    LogCapture capture;
    struct Case {
        const char* nameOrPath;
        bool loadable;
    };
    for (Case c : {Case{"Menu", true}, Case{"scenes/Battle", true}, Case{"generated/Arena", true},
                   Case{"Arena", false}, Case{"scenes/Nowhere", false}, Case{"", false}}) {
        SCOPED_TRACE(c.nameOrPath);
        EXPECT_EQ(SceneManager::CanStreamedLevelBeLoaded(std::string(c.nameOrPath)), c.loadable);
    }
    // Valid indices are 0 to 2, so 3 tests the upper edge and -1 the lower one.
    for (int index : {-1, 3, 99}) EXPECT_FALSE(SceneManager::CanStreamedLevelBeLoaded(index));
    for (int index : {0, 2}) EXPECT_TRUE(SceneManager::CanStreamedLevelBeLoaded(index));
    // Unlike a load, asking logs nothing even for unknown scenes, so callers can probe before they
    // load.
    EXPECT_TRUE(capture.entries().empty());
}
