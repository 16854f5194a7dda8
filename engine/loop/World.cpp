/*
 * Drives the frame loop over the single WorldState and tears that state down again. Step advances
 * the clock, then runs systems, lifecycle hooks and waiting routines in a fixed order, with
 * destruction last so that objects destroyed along the way keep their memory until the frame's
 * code is done. Hooks and systems may change the very lists being walked, so the loops here go by
 * id or index and look things up again. Builds form a stack that decides where new roots go, and
 * Activate later wakes the trees made in them.
 */
#include <engine/loop/World.h>

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/StaticState.h>
#include <engine/core/Transform.h>
#include <engine/loop/FrameClock.h>
#include <engine/loop/Lifecycle.h>
#include <engine/loop/Time.h>
#include <engine/loop/WorldState.h>
#include <engine/platform/Application.h>
#include <engine/scene/SceneRegistry.h>

#include <algorithm>
#include <cmath>
#include <utility>

WorldState& TheWorld() {
    // Never destroyed: objects and coroutine frames must not be torn down by
    // static destruction at exit, in whatever order that runs.
    static auto* world = new WorldState();
    return *world;
}

namespace {
// Bounds the passes Reset makes over the remaining objects, since a destroy hook that keeps
// creating objects would otherwise hold it there forever.
constexpr int TEARDOWN_ROUNDS = 8;

void RunSystems(FramePhase phase) {
    WorldState& world = TheWorld();
    // By id, looked up again each time: a system may add or remove systems.
    // The id list is the world's, cleared and refilled, so that a frame
    // allocates nothing; phases never nest.
    std::vector<int>& ids = world.systemIds;
    ids.clear();
    for (const auto& system : world.systems) {
        if (system.phase == phase) ids.push_back(system.id);
    }
    // The ids were taken before the first system ran, so one added during the phase waits for the
    // phase's next run, and one removed before its turn is no longer found and is skipped.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        auto it = std::find_if(world.systems.begin(), world.systems.end(), [id](const auto& s) { return s.id == id; });
        if (it == world.systems.end()) continue;
        // Shared, not copied: the system may remove itself while it runs.
        std::shared_ptr<const std::function<void()>> run = it->run;
        Lifecycle::SafeCall(nullptr, *run);
    }
}

void RunFixedSteps() {
    WorldState& world = TheWorld();
    while (FrameClock::BeginFixedStep()) {
        Lifecycle::RunFixedUpdate();
        // Served before EndFixedStep, so routines and Physics systems read the fixed delta and
        // time just as FixedUpdate does.
        world.routines.ServeFixedStep();
        RunSystems(FramePhase::Physics);
        FrameClock::EndFixedStep();
    }
}

void RunDestruction() {
    WorldState& world = TheWorld();
    double now = Time::timeAsDouble();
    std::vector<WorldState::DeferredDestroy> later;
    // By index and by value: a destroy hook may queue more, which go now too.
    for (std::size_t i = 0; i < world.destroyQueue.size(); ++i) {
        // Copied because a hook's push can reallocate the queue, which would leave a reference
        // dangling.
        WorldState::DeferredDestroy entry = world.destroyQueue[i];
        if (entry.dueTime > now) {
            later.push_back(entry);
            continue;
        }
        Object::DestroyImmediate(Object::Find(entry.id));
    }
    // Swapped only after the loop: entries that hooks append meanwhile are still visited, and
    // those not yet due stay queued in their order.
    world.destroyQueue.swap(later);
    world.graveyard.clear();
    world.behaviours.CompactIfIdle();
}

}  // namespace

void World::Step() {
    WorldState& world = TheWorld();
    if (world.inFrame) {
        Logger::Log(LogType::Error, "World::Step called from inside a frame; ignored");
        return;
    }
    // Made on demand, which is how a null given to SetFrameSource, or a Reset, returns to the
    // default source.
    if (!world.frameSource) world.frameSource = std::make_unique<FixedFrameSource>();
    FrameClock::BeginFrame(world.frameSource->NextUnscaledDelta());
    world.inFrame = true;

    RunSystems(FramePhase::Input);
    Lifecycle::RunPendingStarts();
    RunFixedSteps();
    // Run a second time so that behaviours which became pending during the fixed steps get their
    // Start before this frame's Update.
    Lifecycle::RunPendingStarts();
    Lifecycle::RunUpdate();
    world.routines.ServeFrame();
    RunSystems(FramePhase::Animation);
    Lifecycle::RunLateUpdate();
    SceneRegistry::AdvanceOperations();
    world.routines.ServeAsync();
    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::Camera);
    // Frame timers tick here too. As destruction follows, a destroy that a callback queues for now
    // still happens in this frame.
    world.routines.ServeEndOfFrame();
    RunDestruction();

    world.inFrame = false;
}

void World::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// Overshoots rather than stopping short: with a delta of 0.05, asking for 0.12 runs three frames,
// to 0.15. Zero or negative seconds run none and answer 0.
int World::StepSeconds(float seconds) {
    int frames = 0;
    double target = Time::realtimeSinceStartupAsDouble() + seconds;
    // Deltas add up in float steps; a hair of slack keeps exact multiples exact.
    while (Time::realtimeSinceStartupAsDouble() + 1e-6 < target) {
        double before = Time::realtimeSinceStartupAsDouble();
        Step();
        ++frames;
        // Real time stands still when the source gives zero or less, as BeginFrame clamps
        // negatives, and also when Step refuses to run inside a frame. Without this check the loop
        // would never end. The frame that gained nothing is still counted.
        if (Time::realtimeSinceStartupAsDouble() <= before) {
            Logger::Log(LogType::Error, "World::StepSeconds: the frame source gives no time; stopped");
            break;
        }
    }
    return frames;
}

void World::SetFrameSource(std::unique_ptr<IFrameSource> source) { TheWorld().frameSource = std::move(source); }

void World::SetFixedFrameDelta(float seconds) {
    if (!(seconds > 0.0f)) {
        Logger::Log(LogType::Error, "World::SetFixedFrameDelta: the delta must be positive");
        return;
    }
    TheWorld().frameSource = std::make_unique<FixedFrameSource>(seconds);
}

void World::Reset() {
    WorldState& world = TheWorld();
    // Closed before any hook runs, so that objects created by destroy hooks don't land in a build
    // left open; cleared again below in case a hook opened one.
    world.builds.clear();
    // Scenes first, in load order, so that hooks run as they would on unload;
    // then whatever is left (templates, dormant trees), by creation order.
    SceneRegistry::DestroyAll();
    for (int round = 0; round < TEARDOWN_ROUNDS && !world.objects.empty(); ++round) {
        // The ids are copied first because destroying objects changes the map. Each round takes
        // what the hooks of the round before created.
        std::vector<InstanceId> ids;
        for (const auto& [id, object] : world.objects) ids.push_back(id);
        for (InstanceId id : ids) Object::DestroyImmediate(Object::Find(id));
    }
    // Comes after the destroy hooks, which may still start or stop routines, and before the
    // remaining objects are freed.
    world.routines.StopAll();
    world.objects.clear();
    world.behaviours.Clear();
    world.updateHooks.Clear();
    world.lateUpdateHooks.Clear();
    world.fixedUpdateHooks.Clear();
    world.pendingStarts.clear();
    world.destroyQueue.clear();
    world.graveyard.clear();
    world.builds.clear();
    // The id counter is not restarted, so an id kept from before the reset can't remove a system
    // added after it.
    world.systems.clear();
    world.frameSource.reset();
    world.inFrame = false;
    SceneRegistry::Clear();
    FrameClock::Reset();
    StaticState::ResetAll();
}

void World::ApplicationPause(bool paused) {
    Lifecycle::DeliverApplicationPause(paused);
    // After the behaviours, so what they change on pause is seen by the listeners.
    try {
        Application::pauseChanged().Invoke(paused);
    } catch (...) {
        Logger::LogException(std::current_exception());
    }
}

void World::ApplicationQuit() {
    Lifecycle::DeliverApplicationQuit();
    try {
        Application::quitting().Invoke();
    } catch (...) {
        Logger::LogException(std::current_exception());
    }
}

int World::AddSystem(FramePhase phase, int order, std::function<void()> system, std::string name) {
    WorldState& world = TheWorld();
    int id = world.nextSystemId++;
    // Held through a shared pointer so that RunSystems can keep the function alive while it runs,
    // even if its entry is erased or moved.
    WorldState::System entry{id, phase, order, std::make_shared<const std::function<void()>>(std::move(system)),
                             std::move(name)};
    // One list holds the systems of every phase, sorted by order alone; RunSystems filters it by
    // phase. The upper bound places a newcomer after its equals: with orders 0, 10, 10, a new 10
    // goes last and a 5 goes second.
    auto at = std::upper_bound(world.systems.begin(), world.systems.end(), entry,
                               [](const auto& a, const auto& b) { return a.order < b.order; });
    world.systems.insert(at, std::move(entry));
    return id;
}

void World::RemoveSystem(int id) {
    std::erase_if(TheWorld().systems, [id](const auto& s) { return s.id == id; });
}

void World::BeginBuild(Scene scene) { TheWorld().builds.push_back({false, scene.handle()}); }

void World::BeginTemplateBuild() { TheWorld().builds.push_back({true, 0}); }

// Closes the build opened last, so nested builds must end in reverse order; the one around it then
// applies again.
void World::EndBuild() {
    auto& builds = TheWorld().builds;
    if (builds.empty()) {
        Logger::Log(LogType::Error, "World::EndBuild without a build open");
        return;
    }
    builds.pop_back();
}

bool World::isBuilding() { return !TheWorld().builds.empty(); }

void World::Activate(GameObject* root) {
    if (root == nullptr) return;
    Activate(std::vector<GameObject*>{root});
}

void World::Activate(const std::vector<GameObject*>& roots) {
    // Ids are kept instead of pointers because a root may be destroyed while the batch is being
    // woken; each pass finds it again and skips it if gone. Null roots are dropped here.
    std::vector<InstanceId> ids;
    for (GameObject* root : roots) {
        if (root != nullptr) ids.push_back(root->GetInstanceID());
    }
    for (InstanceId id : ids) {
        if (auto* root = dynamic_cast<GameObject*>(Object::Find(id))) Lifecycle::Awaken(root);
    }
    // A separate pass, so that every root is awakened before activity is worked out for the first.
    // The changes of all roots gather in one list and are refreshed together.
    std::vector<InstanceId> changed;
    for (InstanceId id : ids) {
        if (auto* root = dynamic_cast<GameObject*>(Object::Find(id))) Lifecycle::RecomputeActive(root, changed);
    }
    Lifecycle::RefreshObjects(changed);
}

GameObject* World::CreateDormant(std::string name, Transform* parent) {
    return Lifecycle::CreateGameObject(std::move(name), parent, nullptr, true, 0);
}

int World::objectCount() { return static_cast<int>(TheWorld().objects.size()); }
