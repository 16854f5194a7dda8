/*
 * Forms the public face of scene handling: it checks arguments, logs refusals and passes the work
 * to SceneRegistry, which holds the scene records, the build list and the queue. An immediate load
 * resolves its target into a Request and runs it before returning. An asynchronous one resolves it
 * at once but only queues it, and SceneRegistry::AdvanceOperations finishes it in a later frame.
 * Scenes travel as handles, so each call that needs the record looks it up again and must cope
 * with one that has since been unloaded.
 */
#include <engine/scene/SceneManager.h>

#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/scene/AsyncOperation.h>
#include <engine/scene/SceneRegistry.h>

#include <utility>

// The registry raises these three, calling each handler separately. SceneRegistry::Clear drops the
// subscribers, so code that outlives a world reset has to subscribe again.
Delegate<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Delegate<Scene> SceneManager::sceneUnloaded;
Delegate<Scene, Scene> SceneManager::activeSceneChanged;

// Replaces the whole list. Scenes already loaded keep the build index they were created with, so
// after a change GetSceneByBuildIndex still answers by the old numbering for them.
void SceneManager::SetBuildList(std::vector<std::string> paths) { SceneRegistry::buildList() = std::move(paths); }
const std::vector<std::string>& SceneManager::buildList() { return SceneRegistry::buildList(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(SceneRegistry::buildList().size()); }
void SceneManager::SetSceneLoader(SceneLoader loader) { SceneRegistry::loader() = std::move(loader); }

// A second builder for the same key replaces the first. The key may be a full path or a bare scene
// name, since the load tries both.
void SceneManager::RegisterSceneBuilder(std::string path, SceneBuilder builder) {
    SceneRegistry::builders()[std::move(path)] = std::move(builder);
}

bool SceneManager::CanStreamedLevelBeLoaded(int buildIndex) {
    return buildIndex >= 0 && buildIndex < sceneCountInBuildSettings();
}

// Makes the same two tests as SceneRegistry::Resolve, which would log an error on a miss. A
// builder matches by its exact key only, while a build-list entry also matches by the last part of
// its path.
bool SceneManager::CanStreamedLevelBeLoaded(const std::string& nameOrPath) {
    return SceneRegistry::Find(nameOrPath) >= 0 || SceneRegistry::builders().count(nameOrPath) != 0;
}

Scene SceneManager::GetActiveScene() { return SceneRegistry::ToScene(SceneRegistry::ActiveSceneHandle()); }

// The invalid scene has handle 0, for which Get returns null, so it is refused here too. Choosing
// the scene that is already active succeeds without a notification.
bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* data = SceneRegistry::Get(scene.handle());
    if (data == nullptr || !data->loaded || data->dontDestroyOnLoad) {
        Logger::Log(LogType::Error, "SetActiveScene failed: the scene '" + scene.name() + "' is not loaded");
        return false;
    }
    SceneRegistry::SetActive(data->handle);
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(SceneRegistry::LoadedScenes().size());
}

// The index counts loaded scenes in creation order and shifts when one goes: with handles 1, 2 and
// 4 loaded, index 2 is handle 4, and once 2 is unloaded handle 4 sits at index 1.
Scene SceneManager::GetSceneAt(int index) {
    std::vector<SceneData*> loaded = SceneRegistry::LoadedScenes();
    if (index < 0 || index >= static_cast<int>(loaded.size())) {
        Logger::Log(LogType::Error, "GetSceneAt: index " + std::to_string(index) + " is out of range");
        return Scene();
    }
    return SceneRegistry::ToScene(loaded[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (SceneData* scene : SceneRegistry::LoadedScenes()) {
        // Scenes outside the build list carry index -1, so without the lower bound a query for -1
        // would return one of them.
        if (scene->buildIndex == buildIndex && buildIndex >= 0) return SceneRegistry::ToScene(scene->handle);
    }
    return Scene();
}

// When several loaded scenes share a name, the one created first is returned.
Scene SceneManager::GetSceneByName(const std::string& name) {
    for (SceneData* scene : SceneRegistry::LoadedScenes()) {
        if (scene->name == name) return SceneRegistry::ToScene(scene->handle);
    }
    return Scene();
}

Scene SceneManager::GetSceneByPath(const std::string& path) {
    for (SceneData* scene : SceneRegistry::LoadedScenes()) {
        if (scene->path == path) return SceneRegistry::ToScene(scene->handle);
    }
    return Scene();
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    SceneRegistry::Request request;
    if (SceneRegistry::Resolve(buildIndex, request)) SceneRegistry::LoadNow(request, mode);
}

void SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode) {
    SceneRegistry::Request request;
    if (SceneRegistry::Resolve(nameOrPath, request)) SceneRegistry::LoadNow(request, mode);
}

// The build index is turned into a path now, so a later SetBuildList does not redirect a queued
// load. The registry owns the returned operation; callers must not delete it.
AsyncOperation* SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    SceneRegistry::Request request;
    if (!SceneRegistry::Resolve(buildIndex, request)) return nullptr;
    return SceneRegistry::QueueLoad(request, mode);
}

AsyncOperation* SceneManager::LoadSceneAsync(const std::string& nameOrPath, LoadSceneMode mode) {
    SceneRegistry::Request request;
    if (!SceneRegistry::Resolve(nameOrPath, request)) return nullptr;
    return SceneRegistry::QueueLoad(request, mode);
}

AsyncOperation* SceneManager::UnloadSceneAsync(Scene scene) {
    SceneData* data = SceneRegistry::Get(scene.handle());
    if (data == nullptr || !data->loaded || data->dontDestroyOnLoad) {
        Logger::Log(LogType::Error, "UnloadSceneAsync: the scene '" + scene.name() + "' is not loaded");
        return nullptr;
    }
    // The scene passed the checks above, so it is itself in this list and a size of 1 means
    // nothing else would remain. The don't-destroy-on-load scene is not in the list and does not
    // count as a remaining one.
    if (SceneRegistry::LoadedScenes().size() == 1) {
        Logger::Log(LogType::Error, "UnloadSceneAsync: unloading the last loaded scene '" + data->name +
                                        "' is not supported");
        return nullptr;
    }
    return SceneRegistry::QueueUnload(*data);
}

AsyncOperation* SceneManager::UnloadSceneAsync(int buildIndex) {
    Scene scene = GetSceneByBuildIndex(buildIndex);
    if (!scene.IsValid()) {
        Logger::Log(LogType::Error, "UnloadSceneAsync: no loaded scene has build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

AsyncOperation* SceneManager::UnloadSceneAsync(const std::string& nameOrPath) {
    // A path match wins over a name match, so a full path is never taken for another scene's name.
    Scene scene = GetSceneByPath(nameOrPath);
    if (!scene.IsValid()) scene = GetSceneByName(nameOrPath);
    if (!scene.IsValid()) {
        Logger::Log(LogType::Error, "UnloadSceneAsync: no loaded scene is called '" + nameOrPath + "'");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

void SceneManager::MoveGameObjectToScene(GameObject* gameObject, Scene scene) {
    if (gameObject == nullptr) return;
    SceneData* target = SceneRegistry::Get(scene.handle());
    // Unlike SetActiveScene, this accepts the don't-destroy-on-load scene as a target.
    if (target == nullptr || !target->loaded) {
        Logger::Log(LogType::Error, "MoveGameObjectToScene: the scene '" + scene.name() + "' is not loaded",
                    gameObject);
        return;
    }
    if (gameObject->transform()->parent() != nullptr) {
        Logger::Log(LogType::Error,
                    "MoveGameObjectToScene: '" + gameObject->name() + "' is not a root object", gameObject);
        return;
    }
    // Leaving early keeps the object's place among the roots; removing and adding it again would
    // send it to the end.
    if (gameObject->scene() == scene) return;
    // RemoveRoot finds the old list through the object's scene handle, which AddRoot overwrites.
    // In the other order the object would leave its new list and stay in the old one.
    SceneRegistry::RemoveRoot(gameObject);
    SceneRegistry::AddRoot(gameObject, target->handle);
}

void SceneManager::DontDestroyOnLoad(GameObject* gameObject) {
    if (gameObject == nullptr) return;
    if (gameObject->transform()->parent() != nullptr) {
        Logger::Log(LogType::Warning, "DontDestroyOnLoad only works for root objects; '" + gameObject->name() +
                                          "' has a parent", gameObject);
        return;
    }
    // The first call creates this scene; later calls get the same record. An object already in it
    // keeps its place.
    SceneData& ddol = SceneRegistry::DontDestroyOnLoadScene();
    if (gameObject->scene().handle() == ddol.handle) return;
    SceneRegistry::RemoveRoot(gameObject);
    SceneRegistry::AddRoot(gameObject, ddol.handle);
}
