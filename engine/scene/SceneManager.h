#pragma once
#include <engine/core/Delegate.h>
#include <engine/scene/LoadSceneMode.h>
#include <engine/scene/Scene.h>

#include <functional>
#include <string>
#include <vector>

class AsyncOperation;
class GameObject;

/// Loads and unloads scenes: the build list (index -> path), single or
/// additive, immediate or asynchronous, the active scene, the special
/// "DontDestroyOnLoad" scene, and the loaded/unloaded/active-changed
/// notifications. Scene content comes from a loader (the JSON scene files)
/// or from builders registered in code, which win for their path; both
/// create the objects while the world builds into the new scene, so hooks
/// run only once the whole scene exists.
///
/// An immediate load builds the scene, runs its Awake/OnEnable and the
/// scene-loaded notification before it returns. A failed load logs an error
/// naming the scene and leaves nothing of it behind.
class SceneManager {
public:
    /// Creates the objects of `path` into `scene`; false with `error` set on failure.
    using SceneLoader = std::function<bool(const std::string& path, Scene scene, std::string& error)>;
    using SceneBuilder = std::function<void(Scene scene)>;

    static void SetBuildList(std::vector<std::string> paths);
    static const std::vector<std::string>& buildList();
    static int sceneCountInBuildSettings();
    static void SetSceneLoader(SceneLoader loader);
    /// An in-code builder for a path; it takes precedence over the loader.
    static void RegisterSceneBuilder(std::string path, SceneBuilder builder);
    /// Whether a load of this build index / name or path would find its
    /// scene (in the build list, or a registered builder). Logs nothing.
    static bool CanStreamedLevelBeLoaded(int buildIndex);
    static bool CanStreamedLevelBeLoaded(const std::string& nameOrPath);

    static Scene GetActiveScene();
    /// False (and an error) for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);
    /// Loaded scenes, the don't-destroy-on-load scene not counted.
    static int sceneCount();
    static Scene GetSceneAt(int index);
    /// The loaded scene with that build index / name / path, or an invalid scene.
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByPath(const std::string& path);

    /// A build index outside the build list, or a name that is neither in it
    /// nor registered as a builder, is logged and nothing happens.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    /// Null (and an error) when the scene cannot be found.
    static AsyncOperation* LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation* LoadSceneAsync(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    /// Null (and an error) for a scene that is not loaded, or the last one.
    static AsyncOperation* UnloadSceneAsync(Scene scene);
    static AsyncOperation* UnloadSceneAsync(int buildIndex);
    static AsyncOperation* UnloadSceneAsync(const std::string& nameOrPath);

    /// Moves a root object (and its tree) to another loaded scene.
    static void MoveGameObjectToScene(GameObject* gameObject, Scene scene);
    /// Moves a root object to the "DontDestroyOnLoad" scene, which single
    /// loads never unload.
    static void DontDestroyOnLoad(GameObject* gameObject);

    static Delegate<Scene, LoadSceneMode> sceneLoaded;
    static Delegate<Scene> sceneUnloaded;
    /// (previous active scene, new active scene)
    static Delegate<Scene, Scene> activeSceneChanged;
};
