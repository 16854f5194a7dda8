/*
 * Keeps the scene records, their root lists and the queue of asynchronous operations in one state
 * object, and carries out loads and unloads on it. A load creates a record marked not loaded,
 * fills it through a builder or the loader, then marks it loaded, may make it active, wakes its
 * objects and notifies subscribers. Queued operations advance once per AdvanceOperations call and
 * end in the same LoadNow and UnloadNow. Hooks and handlers run in the middle of this work and may
 * call back in, so lists are copied or swapped out before they are walked, and flags are set
 * before anyone is told.
 */
#include <engine/scene/SceneRegistry.h>

#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/scene/AsyncOperation.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace {
constexpr int OPERATION_STEPS = 3;         // frames at 0.3, 0.6, 0.9 before the last one
constexpr std::size_t KEPT_COMPLETED = 256;  // completed operations kept alive
constexpr int TEARDOWN_ROUNDS = 8;         // hooks that keep creating roots give up after this

// A load uses request and mode, an unload only sceneHandle. The unload keeps a handle because the
// scene may be unloaded by something else while the operation waits.
struct PendingOperation {
    enum class Kind { Load, Unload };
    std::unique_ptr<AsyncOperation> operation;
    Kind kind = Kind::Load;
    SceneRegistry::Request request;
    LoadSceneMode mode = LoadSceneMode::Single;
    int sceneHandle = 0;
};

// Records and operations sit behind unique_ptr so that their addresses survive growth of the
// containers; SceneData pointers and the AsyncOperation pointers given to callers rely on this.
// Handle 0 means none, for the active scene as for the don't-destroy-on-load one, which is why
// nextHandle starts at 1.
struct SceneState {
    std::vector<std::unique_ptr<SceneData>> scenes;  // in creation order, unloaded ones kept
    int activeHandle = 0;
    int ddolHandle = 0;
    int nextHandle = 1;
    std::vector<std::string> buildList;
    SceneManager::SceneLoader loader;
    std::map<std::string, SceneManager::SceneBuilder> builders;
    std::vector<PendingOperation> pending;
    std::deque<std::unique_ptr<AsyncOperation>> completed;
};

SceneData& CreateScene(std::string name, std::string path, int buildIndex);

// A world always has a scene to put new roots in: an empty "Untitled" one
// until a load replaces it.
void AddStartScene(SceneState& state);

// AddStartScene takes the state as a parameter because calling State() from inside this
// initializer would re-enter the static's own initialization. The object is never deleted, so it
// is still usable while other statics are being destroyed.
SceneState& State() {
    static SceneState* state = [] {
        auto* fresh = new SceneState();
        AddStartScene(*fresh);
        return fresh;
    }();
    return *state;
}

// Without a slash find_last_of returns npos, and adding 1 wraps to 0, which keeps the whole
// string. "scenes/Bootstrap.json" first becomes "Bootstrap.json", 14 characters, then loses 5 and
// leaves "Bootstrap". A file called just ".json" keeps its name, as the size test is strict.
std::string NameOfPath(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string suffix = ".json";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.resize(name.size() - suffix.size());
    }
    return name;
}

// Sets activeHandle directly, so the start scene becomes active without an active-changed
// notification.
void AddStartScene(SceneState& state) {
    auto data = std::make_unique<SceneData>();
    data->handle = state.nextHandle++;
    data->name = "Untitled";
    data->loaded = true;
    state.activeHandle = data->handle;
    state.scenes.push_back(std::move(data));
}

// The new record is not yet loaded, so LoadedScenes passes over it while its content is being
// built. The returned reference stays good when further scenes are created.
SceneData& CreateScene(std::string name, std::string path, int buildIndex) {
    SceneState& s = State();
    auto data = std::make_unique<SceneData>();
    data->handle = s.nextHandle++;
    data->name = std::move(name);
    data->path = std::move(path);
    data->buildIndex = buildIndex;
    s.scenes.push_back(std::move(data));
    return *s.scenes.back();
}

void DestroyRoots(SceneData& scene) {
    // The list is taken out first: removing each root from it as it dies
    // would cost the square of the count. Hooks of dying objects may create
    // new roots here; those go too.
    for (int round = 0; round < TEARDOWN_ROUNDS && !scene.roots.empty(); ++round) {
        std::vector<GameObject*> roots;
        // After the swap the scene's list is empty, so the loop condition sees only what hooks
        // added during the round. If three roots die and one hook creates another, a second round
        // destroys that one and a third is not needed.
        roots.swap(scene.roots);
        for (GameObject* root : roots) Object::DestroyImmediate(root);
    }
}

// A builder registered under the full path is preferred to one under the bare name, so a builder
// for "Bootstrap" also serves "scenes/Bootstrap". A builder has no result and can fail only by
// throwing. Exceptions end here as error text, because LoadNow still has to clean up the
// half-built scene.
bool RunLoader(const SceneRegistry::Request& request, Scene scene, std::string& error) {
    SceneState& s = State();
    auto builder = s.builders.find(request.path);
    if (builder == s.builders.end()) builder = s.builders.find(request.name);
    try {
        // Declared inside the try block so that the scope has ended, even after an exception,
        // before LoadNow destroys or activates anything.
        World::BuildScope build(scene);
        if (builder != s.builders.end()) {
            builder->second(scene);
            return true;
        }
        if (!s.loader) {
            error = "no scene loader is installed";
            return false;
        }
        return s.loader(request.path, scene, error);
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown exception";
    }
    return false;
}

// Each handler on its own: one that throws is logged and the others still run.
template <class... Args, class... Values>
void Notify(const Delegate<Args...>& notification, const Values&... values) {
    const auto& handlers = notification.handlers();
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        // Read before the call: a handler that changes the subscriptions could leave something
        // else in this slot by the time the catch block needs the owner.
        InstanceId owner = handlers[i].ownerId();
        try {
            handlers[i](values...);
        } catch (...) {
            Logger::LogException(std::current_exception(), Object::Find(owner));
        }
    }
}

// Finishes an operation whatever its outcome: a failed load, or an unload of a scene that is
// already gone, still counts as done and still notifies. MarkDone comes first so that handlers see
// the finished state.
void CompleteOperation(PendingOperation& pending) {
    if (pending.kind == PendingOperation::Kind::Load) {
        SceneRegistry::LoadNow(pending.request, pending.mode);
    } else if (SceneData* scene = SceneRegistry::Get(pending.sceneHandle); scene != nullptr && scene->loaded) {
        SceneRegistry::UnloadNow(*scene);
    }
    AsyncOperation* operation = pending.operation.get();
    SceneRegistry::MarkDone(*operation);
    Notify(operation->completed, operation);
}
}  // namespace

// Also returns records of unloaded scenes, so callers that need a live scene must test loaded
// themselves.
SceneData* SceneRegistry::Get(int handle) {
    if (handle == 0) return nullptr;
    for (const auto& scene : State().scenes) {
        if (scene->handle == handle) return scene.get();
    }
    return nullptr;
}

int SceneRegistry::ActiveSceneHandle() { return State().activeHandle; }

int SceneRegistry::SceneForNewRoot() {
    SceneState& s = State();
    const SceneData* active = Get(s.activeHandle);
    // Also points activeHandle at the fresh scene, so the return below is right in both cases.
    if (active == nullptr || !active->loaded) AddStartScene(s);
    return s.activeHandle;
}

// Appends at the end of the root order. The object must have left its former list first, as
// nothing here looks for it there. With an unknown handle the object keeps the number but joins no
// list.
void SceneRegistry::AddRoot(GameObject* root, int sceneHandle) {
    root->_sceneHandle = sceneHandle;
    if (SceneData* scene = Get(sceneHandle)) scene->roots.push_back(root);
}

void SceneRegistry::RemoveRoot(GameObject* root) {
    if (SceneData* scene = Get(root->_sceneHandle)) {
        // The root may be absent, for instance while DestroyRoots holds the swapped-out list; then
        // only the handle is reset. Erasing keeps the order of the other roots.
        auto it = std::find(scene->roots.begin(), scene->roots.end(), root);
        if (it != scene->roots.end()) scene->roots.erase(it);
    }
    root->_sceneHandle = 0;
}

std::vector<GameObject*>* SceneRegistry::RootListOf(const GameObject* root) {
    SceneData* scene = Get(root->_sceneHandle);
    return scene != nullptr ? &scene->roots : nullptr;
}

std::vector<SceneData*> SceneRegistry::LoadedScenes() {
    std::vector<SceneData*> loaded;
    for (const auto& scene : State().scenes) {
        if (scene->loaded && !scene->dontDestroyOnLoad) loaded.push_back(scene.get());
    }
    return loaded;
}

std::vector<SceneData*> SceneRegistry::SearchOrder() {
    std::vector<SceneData*> order = LoadedScenes();
    if (SceneData* ddol = Get(State().ddolHandle)) order.push_back(ddol);
    return order;
}

// Copies the path and name into the request, so a queued load does not depend on the build list
// staying the same.
bool SceneRegistry::Resolve(int buildIndex, Request& request) {
    const auto& list = State().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Logger::Log(LogType::Error, "Cannot load scene: invalid build index " + std::to_string(buildIndex) +
                                        " (the build list has " + std::to_string(list.size()) + " scenes)");
        return false;
    }
    request.path = list[static_cast<std::size_t>(buildIndex)];
    request.name = NameOfPath(request.path);
    request.buildIndex = buildIndex;
    return true;
}

// Each entry is tested by path and by name before the next one, so the earliest entry wins: with
// "a/Menu" and "Menu" listed in that order, "Menu" gives 0.
int SceneRegistry::Find(const std::string& nameOrPath) {
    const auto& list = State().buildList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == nameOrPath || NameOfPath(list[i]) == nameOrPath) return static_cast<int>(i);
    }
    return -1;
}

bool SceneRegistry::Resolve(const std::string& nameOrPath, Request& request) {
    const int found = Find(nameOrPath);
    // The build list comes first so that a listed scene gets its real index even when a builder
    // supplies its content; RunLoader picks the builder later.
    if (found >= 0) return Resolve(found, request);
    if (State().builders.count(nameOrPath) != 0) {
        request.path = nameOrPath;
        request.name = NameOfPath(nameOrPath);
        request.buildIndex = -1;
        return true;
    }
    Logger::Log(LogType::Error,
                "Scene '" + nameOrPath + "' couldn't be loaded because it is not in the build list");
    return false;
}

// In single mode the old scenes are gone before the new content is built, so a failed load does
// not bring them back.
bool SceneRegistry::LoadNow(const Request& request, LoadSceneMode mode) {
    SceneState& s = State();
    if (mode == LoadSceneMode::Single) {
        // The old active scene stays the active one until the new scene takes
        // over, so the change is reported once, from old to new.
        for (SceneData* scene : LoadedScenes()) UnloadNow(*scene, false);
    }
    SceneData& created = CreateScene(request.name, request.path, request.buildIndex);
    int handle = created.handle;
    std::string error;
    bool ok = RunLoader(request, Scene(handle), error);
    SceneData* scene = Get(handle);
    if (!ok) {
        // Dormant objects: destroying them runs no hook.
        DestroyRoots(*scene);
        // A failed scene's record is erased rather than kept as an unloaded one, so a handle the
        // loader stored no longer finds anything.
        std::erase_if(s.scenes, [handle](const auto& data) { return data->handle == handle; });
        Logger::Log(LogType::Error, "Scene '" + request.name + "' could not be loaded: " + error);
        SceneData* active = Get(s.activeHandle);
        // Needed after a failed single load, where the old active scene was unloaded without a
        // successor. An additive failure normally leaves the active scene alone.
        if (active == nullptr || !active->loaded) ChooseNewActive();
        return false;
    }
    // Marked before SetActive and Activate, so handlers and hooks that ask for loaded scenes find
    // this one. An additive load takes over as active only when there is no active scene.
    scene->loaded = true;
    if (mode == LoadSceneMode::Single || s.activeHandle == 0) SetActive(handle);
    Logger::Log(LogType::Log, "Scene loaded: " + request.name + " (build index " + std::to_string(request.buildIndex) +
                                  (mode == LoadSceneMode::Single ? ", single)" : ", additive)"));
    // Works on a copy because hooks may add or destroy roots and so change the scene's own list.
    World::Activate(std::vector<GameObject*>(scene->roots));
    Notify(SceneManager::sceneLoaded, Scene(handle), mode);
    return true;
}

void SceneRegistry::UnloadNow(SceneData& scene, bool chooseNewActive) {
    if (!scene.loaded) return;
    int handle = scene.handle;
    // Runs while the scene still counts as loaded. If it is the active one, roots that dying
    // objects create land in its own list, where the next round destroys them.
    DestroyRoots(scene);
    scene.loaded = false;
    scene.roots.clear();
    // Must follow the change of loaded, or the search could choose this same scene again. It
    // precedes the unload notification, so handlers already see the new active scene.
    if (chooseNewActive && State().activeHandle == handle) ChooseNewActive();
    // The world's empty start scene has no path and goes unannounced.
    if (!scene.path.empty()) Logger::Log(LogType::Log, "Scene unloaded: " + scene.name);
    Notify(SceneManager::sceneUnloaded, Scene(handle));
}

// The loaded scene created first takes over. With none left the active handle becomes 0 and no
// notification is sent.
void SceneRegistry::ChooseNewActive() {
    std::vector<SceneData*> loaded = LoadedScenes();
    if (loaded.empty()) {
        State().activeHandle = 0;
        return;
    }
    SetActive(loaded.front()->handle);
}

void SceneRegistry::MarkDone(AsyncOperation& operation) {
    operation._progress = 1.0f;
    operation._done = true;
}

void SceneRegistry::SetActive(int handle) {
    SceneState& s = State();
    if (s.activeHandle == handle) return;
    int previous = s.activeHandle;
    // Assigned before the notification so that handlers asking for the active scene get the new
    // one. The previous handle may be 0, which they receive as an invalid scene.
    s.activeHandle = handle;
    Notify(SceneManager::activeSceneChanged, Scene(previous), Scene(handle));
}

// Created on first use. The flag keeps it out of LoadedScenes, and with that out of single loads,
// scene counts and the choice of an active scene.
SceneData& SceneRegistry::DontDestroyOnLoadScene() {
    SceneState& s = State();
    if (SceneData* existing = Get(s.ddolHandle)) return *existing;
    SceneData& scene = CreateScene("DontDestroyOnLoad", "", -1);
    scene.loaded = true;
    scene.dontDestroyOnLoad = true;
    s.ddolHandle = scene.handle;
    return scene;
}

AsyncOperation* SceneRegistry::QueueLoad(const Request& request, LoadSceneMode mode) {
    PendingOperation pending;
    pending.operation.reset(new AsyncOperation());
    pending.kind = PendingOperation::Kind::Load;
    pending.request = request;
    pending.mode = mode;
    // Taken before the move; the operation itself stays at the same address when its owner moves
    // into the queue.
    AsyncOperation* operation = pending.operation.get();
    State().pending.push_back(std::move(pending));
    return operation;
}

AsyncOperation* SceneRegistry::QueueUnload(SceneData& scene) {
    PendingOperation pending;
    pending.operation.reset(new AsyncOperation());
    pending.kind = PendingOperation::Kind::Unload;
    pending.sceneHandle = scene.handle;
    AsyncOperation* operation = pending.operation.get();
    State().pending.push_back(std::move(pending));
    return operation;
}

// All waiting operations step together but finish strictly from the front. One queued before this
// call shows 0.3, 0.6 and 0.9 after three calls and can complete in the fourth. A front operation
// that does not allow activation holds back everything behind it.
void SceneRegistry::AdvanceOperations() {
    SceneState& s = State();
    // Operations queued from now on (by hooks of a completing load) wait for
    // the next frame; those that stepped this frame complete in a later one.
    std::size_t present = s.pending.size();
    std::vector<AsyncOperation*> stepped;
    for (std::size_t i = 0; i < present; ++i) {
        AsyncOperation& operation = *s.pending[i].operation;
        if (operation._stepsTaken >= OPERATION_STEPS) continue;
        operation._stepsTaken += 1;
        operation._progress = 0.9f * static_cast<float>(operation._stepsTaken) / OPERATION_STEPS;
        stepped.push_back(&operation);
    }
    for (std::size_t done = 0; done < present && !s.pending.empty(); ++done) {
        AsyncOperation& front = *s.pending.front().operation;
        // Pointers in stepped are only compared. An operation that reached its last step in this
        // call waits, so its 0.9 is visible for a frame.
        bool steppedNow = std::find(stepped.begin(), stepped.end(), &front) != stepped.end();
        if (front._stepsTaken < OPERATION_STEPS || steppedNow || !front._allowSceneActivation) break;
        // Taken out of the queue before it runs, because hooks may queue more operations and move
        // the vector's elements.
        PendingOperation pending = std::move(s.pending.front());
        s.pending.erase(s.pending.begin());
        CompleteOperation(pending);
        // Kept so that callers can still read a finished operation through their pointer. It is
        // freed once 256 later ones have completed.
        s.completed.push_back(std::move(pending.operation));
        if (s.completed.size() > KEPT_COMPLETED) s.completed.pop_front();
    }
}

void SceneRegistry::DestroyAll() {
    SceneState& s = State();
    // Walks by index and rereads the size because teardown hooks may create scenes and grow the
    // vector. The don't-destroy-on-load scene is included; no unload notification is sent and the
    // records stay marked as loaded.
    for (std::size_t i = 0; i < s.scenes.size(); ++i) {
        if (s.scenes[i]->loaded) DestroyRoots(*s.scenes[i]);
    }
}

// Drops records without destroying their objects, so DestroyAll has to run first. Operation
// pointers handed out earlier are invalid afterwards.
void SceneRegistry::Clear() {
    // Handles keep counting so that a scene from before the reset never
    // matches a new one.
    SceneState& s = State();
    int nextHandle = s.nextHandle;
    s = SceneState{};
    s.nextHandle = nextHandle;
    AddStartScene(s);
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    SceneManager::activeSceneChanged.Clear();
}

std::vector<std::string>& SceneRegistry::buildList() { return State().buildList; }
SceneManager::SceneLoader& SceneRegistry::loader() { return State().loader; }
std::map<std::string, SceneManager::SceneBuilder>& SceneRegistry::builders() { return State().builders; }
