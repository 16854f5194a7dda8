#pragma once
#include <engine/scene/Scene.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class IFrameSource;
class Transform;

/// Stages of a frame where engine modules plug in their systems (see
/// `World::AddSystem`). One frame runs, in this order: Input systems;
/// pending Starts; the fixed steps (each: FixedUpdate, routines waiting on a
/// fixed step, Physics systems); pending Starts again; Update; routines
/// waiting on frames or time; Animation systems; LateUpdate; asynchronous
/// operations and the routines waiting on them; Layout systems; Camera
/// systems; end-of-frame routines; destruction (deferred destroys, then the
/// freeing of memory).
enum class FramePhase { Input, Physics, Animation, Layout, Camera };

/// The one world: owns every game object and component, runs the frame loop
/// and tears everything down between tests. A static facade; game code only
/// sees it through Step (in the app and tests) and the scene manager.
///
/// Building: while a build is open, `GameObject::Create` makes dormant
/// objects (no hooks, inactive in hierarchy, invisible to `Find`); roots go
/// to the build's target scene, or stay outside every scene for a template.
/// A loader creates a whole tree, sets its fields and references, closes the
/// build, then calls `Activate` to run Awake/OnEnable parent first. A
/// template is simply never activated.
class World {
public:
    /// Runs one frame with the next delta from the frame source.
    static void Step();
    static void StepFrames(int frames);
    /// Steps frames until at least `seconds` of unscaled time have passed;
    /// answers the number of frames run.
    static int StepSeconds(float seconds);

    /// Null restores the default: a fixed 1/60 s.
    static void SetFrameSource(std::unique_ptr<IFrameSource> source);
    /// A fixed frame delta (tests).
    static void SetFixedFrameDelta(float seconds);

    /// Destroys every object and scene at once (OnDisable/OnDestroy run,
    /// exceptions caught), ends every routine, drops the systems, the time
    /// and the frame source, runs `StaticState::ResetAll()`, and leaves a
    /// fresh world with one empty scene.
    static void Reset();

    /// OnApplicationPause / OnApplicationQuit to every awake behaviour of an
    /// active object, in creation order.
    static void ApplicationPause(bool paused);
    static void ApplicationQuit();

    /// Adds a system to a phase; systems of a phase run by ascending order,
    /// then by registration. Answers an id for RemoveSystem. Exceptions are
    /// logged and the frame goes on. Dropped by Reset.
    static int AddSystem(FramePhase phase, int order, std::function<void()> system, std::string name = {});
    static void RemoveSystem(int id);

    // Building
    /// Opens a build whose roots go to `scene`.
    static void BeginBuild(Scene scene);
    /// Opens a build whose roots stay outside every scene (a template, or a
    /// copy the caller places itself).
    static void BeginTemplateBuild();
    static void EndBuild();
    static bool isBuilding();
    /// Wakes a dormant tree: its objects stop being dormant and, where active
    /// in hierarchy, run Awake then OnEnable per component, parent first.
    static void Activate(GameObject* root);
    /// The same for several roots: all of them stop being dormant before the
    /// first hook runs, so Awake can find every object of the batch.
    static void Activate(const std::vector<GameObject*>& roots);

    /// Opens a build for its lifetime.
    class BuildScope {
    public:
        struct TemplateTag {};
        explicit BuildScope(Scene scene) { BeginBuild(scene); }
        explicit BuildScope(TemplateTag) { BeginTemplateBuild(); }
        ~BuildScope() { EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    static constexpr BuildScope::TemplateTag TemplateBuild{};

    /// A dormant object outside every scene (under `parent` when given),
    /// whatever build is open.
    static GameObject* CreateDormant(std::string name, Transform* parent = nullptr);

    /// Game objects alive now (tests and diagnostics).
    static int objectCount();
};
