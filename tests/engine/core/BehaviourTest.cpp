/*
 * Pins down when behaviour hooks run, and in what order, as objects are created, activated,
 * disabled and destroyed. HookProbe components write "object.hook" lines into one shared log; a
 * test acts on the world, steps it, and compares the log with the exact sequence expected. Take()
 * empties the log, so each comparison covers just what happened since the last one. Object
 * lifetime is followed through Ref handles and instance ids, because raw pointers do not outlive
 * the frame in which an object is destroyed.
 */
#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Ref.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>
#include "tests/support/HookProbe.h"
#include "tests/support/WorldTest.h"

#include <stdexcept>
#include <string>
#include <vector>

using Log = std::vector<std::string>;

namespace {
class Lifecycle : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The log is static and outlives a test, so lines left by an earlier one have to go.
        HookProbe::log().clear();
        Time::SetFixedDeltaTime(1000.0f);  // no fixed step in these frames
    }
    static Log& log() { return HookProbe::log(); }
    // Returns the log and empties it. It is also called for its side effect, to drop the wake-up
    // lines of objects just created.
    static Log Take() {
        Log taken = log();
        log().clear();
        return taken;
    }
};

// Fails in each Update, to show what the frame loop does with an exception that leaves a hook.
class Thrower : public Behaviour {
protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

/// Records which object each exception named as its context.
class ContextRecorder : public ILogHandler {
public:
    // Installs itself for its own lifetime and puts the previous handler back on destruction.
    // Nested recorders must therefore end in reverse order, as locals do.
    ContextRecorder() : _previous(Logger::logHandler()) { Logger::SetLogHandler(this); }
    ~ContextRecorder() override { Logger::SetLogHandler(_previous); }
    // Plain messages are dropped while this handler is installed; exceptions alone are kept.
    void LogFormat(LogType, const Object*, const std::string&) override {}
    void LogException(const std::exception& e, const Object* context) override {
        messages.push_back(e.what());
        // Stores the id rather than the pointer, so it can still be compared once the object is
        // gone. 0 stands for no context.
        contexts.push_back(context != nullptr ? context->GetInstanceID() : 0);
    }
    std::vector<std::string> messages;
    std::vector<InstanceId> contexts;

private:
    // Not owned; it has to outlive this recorder.
    ILogHandler* _previous;
};
}  // namespace

TEST_F(Lifecycle, ActivatingATreeRunsAwakeThenOnEnablePerComponentParentFirst) {
    GameObject* parent = World::CreateDormant("P");
    parent->AddComponent<HookProbe>();
    parent->AddComponent<HookProbe>();
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<HookProbe>();
    EXPECT_TRUE(log().empty()) << "a dormant tree runs no hook";

    SceneManager::MoveGameObjectToScene(parent, SceneManager::GetActiveScene());
    World::Activate(parent);
    // Each component gets Awake and OnEnable together before the next component gets either. Both
    // probes on P log the same name, hence the repeated pair.
    EXPECT_EQ(Take(), (Log{"P.Awake", "P.OnEnable", "P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));

    // On a live object a new behaviour wakes at once.
    child->AddComponent<HookProbe>();
    EXPECT_EQ(Take(), (Log{"C.Awake", "C.OnEnable"}));
}

TEST_F(Lifecycle, ObjectUnderAnInactiveParentWaitsUntilItIsActiveInHierarchy) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<HookProbe>();
    auto* disabled = child->AddComponent<HookProbe>();
    disabled->SetEnabled(false);
    // Frames pass without a hook: the child is active itself, but its parent is not, and that is
    // what counts.
    World::StepFrames(2);
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // Awake runs for the disabled behaviour too; OnEnable only for the enabled one.
    EXPECT_EQ(Take(), (Log{"C.Awake", "C.OnEnable", "C.Awake"}));
    World::Step();
    // One line per hook although there are two probes: the disabled one has been woken but is
    // neither started nor updated.
    EXPECT_EQ(Take(), (Log{"C.Start", "C.Update", "C.LateUpdate"}));
}

TEST_F(Lifecycle, StartRunsOnceAndOnlyWhileActiveAndEnabled) {
    GameObject* go = GameObject::Create("A");
    auto* probe = go->AddComponent<HookProbe>();
    probe->SetEnabled(false);
    // Drops the lines from adding and then disabling the probe.
    Take();

    World::Step();
    EXPECT_EQ(Take(), Log{}) << "a disabled behaviour stays pending";

    probe->SetEnabled(true);
    // Enabled and deactivated again before any frame runs, so the pair of hooks appears without a
    // Start.
    go->SetActive(false);
    World::Step();
    EXPECT_EQ(Take(), (Log{"A.OnEnable", "A.OnDisable"})) << "an inactive object stays pending too";

    go->SetActive(true);
    World::Step();
    EXPECT_EQ(Take(), (Log{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));

    // No frame lies between the two calls, yet both hooks run, because they fire inside SetActive
    // and not in the next step.
    go->SetActive(false);
    go->SetActive(true);
    World::Step();
    EXPECT_EQ(Take(), (Log{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"})) << "Start never again";
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameForTheWholeTree) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<HookProbe>();
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<HookProbe>();
    auto* killer = GameObject::Create("K")->AddComponent<HookProbe>();
    // The handles turn null once their objects are destroyed, which makes the end of life testable
    // without touching freed memory.
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    World::Step();  // Starts
    Take();
    // The killer was created last, so P and C have had their Update when it strikes. Their
    // LateUpdate still follows, as Destroy merely marks them until the frame ends.
    killer->onUpdate = [parentRef](HookProbe&) { Object::Destroy(parentRef.Get()); };

    World::Step();
    // The whole tree is disabled first and only then destroyed, parent before child in both
    // passes. A child's OnDisable thus still finds its parent undestroyed.
    EXPECT_EQ(Take(), (Log{"P.Update", "C.Update", "K.Update", "P.LateUpdate", "C.LateUpdate", "K.LateUpdate",
                           "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_FALSE(Object::IsAlive(parentRef.id()));
    // Just the killer's object is left as a root.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
}

TEST_F(Lifecycle, DestroyImmediateInsideAHookTakesEffectAtOnceAndKeepsTheMemoryUntilTheFrameEnds) {
    GameObject* victim = GameObject::Create("V");
    victim->AddComponent<HookProbe>();
    GameObject* self = GameObject::Create("S");
    auto* killer = self->AddComponent<HookProbe>();
    std::string nameReadAfterwards;
    killer->onUpdate = [victim, self, &nameReadAfterwards](HookProbe& me) {
        Ref<GameObject> ref(victim);
        Object::DestroyImmediate(victim);
        // The handle is null at once, although the memory behind the raw pointer is still there.
        EXPECT_EQ(ref.Get(), nullptr);
        nameReadAfterwards = victim->name();  // still valid memory until the end of the frame
        Object::DestroyImmediate(self);       // its own object, from inside its own hook
        me.Record("after");
    };
    Take();
    World::Step();
    // Neither object reaches LateUpdate, since both are gone by then. The hook itself runs on to
    // its end, so "S.after" comes after S's own OnDestroy; that works because the memory is kept.
    EXPECT_EQ(Take(), (Log{"V.Start", "S.Start", "V.Update", "S.Update", "V.OnDisable", "V.OnDestroy",
                           "S.OnDisable", "S.OnDestroy", "S.after"}));
    EXPECT_EQ(nameReadAfterwards, "V");
    EXPECT_EQ(World::objectCount(), 0);
}

TEST_F(Lifecycle, DestroyIsNullSafeAndIdempotent) {
    Object::Destroy(nullptr);
    Object::DestroyImmediate(nullptr);
    GameObject* go = GameObject::Create("A");
    go->AddComponent<HookProbe>();
    Take();
    // Four calls, one pair of hooks. The third call acts at once on an object already waiting to
    // be destroyed, and the fourth finds it destroyed. All come before the step, while the pointer
    // still leads to valid memory.
    Object::Destroy(go);
    Object::Destroy(go);
    Object::DestroyImmediate(go);
    Object::DestroyImmediate(go);
    World::Step();
    EXPECT_EQ(Take(), (Log{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyWithADelayWaitsForScaledTime) {
    World::SetFixedFrameDelta(0.1f);
    Ref<GameObject> go(GameObject::Create("A"));
    Object::Destroy(go.Get(), 0.25f);
    // At 0.1 s a frame, two frames make 0.2 s, short of the 0.25 s delay. The third makes 0.3 s
    // and the object goes.
    World::StepFrames(2);
    EXPECT_NE(go.Get(), nullptr);
    World::Step();
    EXPECT_EQ(go.Get(), nullptr);
}

TEST_F(Lifecycle, DestroyingAComponentRemovesOnlyIt) {
    GameObject* go = GameObject::Create("A");
    auto* first = go->AddComponent<HookProbe>();
    auto* second = go->AddComponent<HookProbe>();
    Ref<HookProbe> firstRef(first);
    Take();
    Object::Destroy(first);
    World::Step();
    // Marked before its first frame, the first probe still gets Start, Update and LateUpdate
    // beside the second. Both log as "A", so the lines do not tell which one went; the checks
    // below do.
    EXPECT_EQ(Take(), (Log{"A.Start", "A.Start", "A.Update", "A.Update", "A.LateUpdate", "A.LateUpdate",
                           "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(firstRef.Get(), nullptr);
    EXPECT_EQ(go->GetComponent<HookProbe>(), second);
    EXPECT_EQ(go->componentCount(), 2);  // the transform and the second probe
    EXPECT_TRUE(go->activeInHierarchy());
}

TEST_F(Lifecycle, AComponentWhoseHookDestroysItsObjectAtOnceGetsOnDestroyOnce) {
    struct Case {
        const char* name;
        bool fromOnDisable;  // else from OnDestroy
        Log expected;
    };
    // From OnDisable, the inner call destroys the whole object first: the child is disabled, then
    // both get OnDestroy, and the outer call must not repeat it for the probe. From OnDestroy, the
    // probe is already done, so just the child's two hooks are left to run.
    const std::vector<Case> cases = {
        {"from OnDisable", true, {"A.OnDisable", "C.OnDisable", "A.OnDestroy", "C.OnDestroy"}},
        {"from OnDestroy", false, {"A.OnDisable", "A.OnDestroy", "C.OnDisable", "C.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same names, so each one starts in an empty world.
        World::Reset();
        GameObject* go = GameObject::Create("A");
        auto* probe = go->AddComponent<HookProbe>();
        GameObject::Create("C", go->transform())->AddComponent<HookProbe>();
        // Destroys the whole object, while the call below asks for the probe alone; the two
        // overlap inside one hook.
        HookProbe::Action destroyObject = [](HookProbe& me) { Object::DestroyImmediate(me.gameObject()); };
        (c.fromOnDisable ? probe->onDisable : probe->onDestroy) = destroyObject;
        Take();
        Object::DestroyImmediate(probe);
        EXPECT_EQ(Take(), c.expected);
        World::Step();
        EXPECT_EQ(World::objectCount(), 0);
        // The frame after must not bring a late second OnDestroy.
        EXPECT_TRUE(Take().empty());
    }
}

TEST_F(Lifecycle, TheTransformCannotBeDestroyedAlone) {
    LogCapture capture;
    GameObject* go = GameObject::Create("A");
    // Refused with a log message: the object keeps its transform, so code may go on using
    // transform() as long as the object lives.
    Object::DestroyImmediate(go->transform());
    EXPECT_TRUE(Object::IsAlive(go->transform()->GetInstanceID()));
    EXPECT_TRUE(capture.Contains("Transform"));
}

TEST_F(Lifecycle, AnExceptionInAHookIsLoggedWithItsObjectAndTheFrameGoesOn) {
    // A local, so the previous log handler is back before the fixture tears the world down.
    ContextRecorder recorder;
    GameObject* bad = GameObject::Create("Bad");
    auto* thrower = bad->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<HookProbe>();
    Take();
    World::StepFrames(2);
    // Bad was created first and throws before Good's turn in each frame, so Good's lines show that
    // the loop went on.
    EXPECT_EQ(Take(), (Log{"Good.Start", "Good.Update", "Good.LateUpdate", "Good.Update", "Good.LateUpdate"}));
    // One message per frame: a behaviour that throws is not switched off and runs again in the
    // next frame.
    EXPECT_EQ(recorder.messages, (std::vector<std::string>{"update failed", "update failed"}));
    // The context is the behaviour that threw, not the game object it sits on.
    EXPECT_EQ(recorder.contexts, (std::vector<InstanceId>{thrower->GetInstanceID(), thrower->GetInstanceID()}));
}

TEST_F(Lifecycle, HooksFollowTheCreationSequenceWhateverTheHierarchy) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<HookProbe>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<HookProbe>();
    // A now hangs below B, and B moves to the objects kept across scene loads. Going by hierarchy,
    // B would come first; the order of creation still puts A first.
    a->transform()->SetParent(b->transform());
    SceneManager::DontDestroyOnLoad(b);
    Take();
    World::Step();
    EXPECT_EQ(Take(), (Log{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(Lifecycle, ApplicationPauseAndQuitReachAwakeActiveBehavioursInCreationOrder) {
    GameObject::Create("A")->AddComponent<HookProbe>();
    GameObject* inactive = GameObject::Create("I");
    // Deactivated before the probe is added, so that probe never wakes and hears of neither pause
    // nor quit.
    inactive->SetActive(false);
    inactive->AddComponent<HookProbe>();
    GameObject::Create("B")->AddComponent<HookProbe>();
    Take();
    World::ApplicationPause(true);
    World::ApplicationPause(false);
    World::ApplicationQuit();
    EXPECT_EQ(Take(), (Log{"A.Pause(true)", "B.Pause(true)", "A.Pause(false)", "B.Pause(false)", "A.Quit", "B.Quit"}));
}

TEST_F(Lifecycle, ABuildCreatesDormantObjectsThatActivateTogether) {
    Scene scene = SceneManager::GetActiveScene();
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    {
        // Objects created while this scope lives are dormant, and they stay so after it closes;
        // Activate is what wakes them.
        World::BuildScope build(scene);
        first = GameObject::Create("First");
        second = GameObject::Create("Second");
        GameObject::Create("Child", first->transform())->AddComponent<HookProbe>();
        auto* probe = first->AddComponent<HookProbe>();
        // First wakes before Second gets its turn. Finding Second here shows that all objects of
        // one Activate call go live before any hook runs.
        probe->onAwake = [&](HookProbe& me) { me.Record(GameObject::Find("Second") != nullptr ? "sees" : "blind"); };
    }
    EXPECT_TRUE(first->isDormant());
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("First"), nullptr);
    // Dormant roots count in their scene although Find does not see them. Child is not a root, so
    // there are two.
    EXPECT_EQ(scene.rootCount(), 2);
    World::Step();
    EXPECT_TRUE(log().empty());

    World::Activate({first, second});
    // The child's probe was added before First's own, yet the parent wakes first: activation goes
    // by the tree and not by the order in which components were added.
    EXPECT_EQ(Take(), (Log{"First.Awake", "First.sees", "First.OnEnable", "Child.Awake", "Child.OnEnable"}));
    EXPECT_EQ(GameObject::Find("First"), first);
}

TEST_F(Lifecycle, ATemplateStaysOutsideEverySceneAndNeverRunsHooks) {
    GameObject* root = nullptr;
    {
        World::BuildScope build(World::TemplateBuild);
        root = GameObject::Create("Template");
        root->AddComponent<HookProbe>();
        GameObject::Create("Part", root->transform())->AddComponent<HookProbe>();
    }
    // Unlike the dormant objects of the test above, a template has no scene, so stepping the world
    // does not reach it.
    EXPECT_FALSE(root->scene().IsValid());
    EXPECT_EQ(GameObject::Find("Template"), nullptr);
    // Its tree is still whole and can be walked from the root, which is the way to its parts while
    // Find cannot see them.
    EXPECT_EQ(root->transform()->Find("Part")->gameObject()->GetComponent<HookProbe>() != nullptr, true);
    World::StepFrames(3);
    // The reset must stay silent too: a behaviour that was never woken gets no OnDisable or
    // OnDestroy.
    World::Reset();
    EXPECT_TRUE(log().empty());
}
