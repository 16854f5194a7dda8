#pragma once
#include <engine/scene/LoadSceneMode.h>
#include <engine/scene/SceneManager.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AsyncOperation;
class GameObject;

/// What the scene manager knows of one scene. Unloaded scenes are kept (not
/// loaded) so that handles handed out earlier still read their name.
struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = false;
    bool dontDestroyOnLoad = false;
    std::vector<GameObject*> roots;
};

/// The scene manager's state and the work behind it: scene records, root
/// lists, loading and unloading, and the asynchronous operations the frame
/// loop advances. Engine use only.
class SceneRegistry {
public:
    /// Where a load gets its content from.
    struct Request {
        std::string path;
        std::string name;
        int buildIndex = -1;
    };

    static SceneData* Get(int handle);
    static Scene ToScene(int handle) { return Scene(handle); }
    /// The active scene's handle (between the unload and the load of a single
    /// load: the old scene, already unloaded).
    static int ActiveSceneHandle();
    /// Where a new root object goes outside a build: the active scene, or a
    /// fresh empty one when the active scene is not loaded.
    static int SceneForNewRoot();
    static void AddRoot(GameObject* root, int sceneHandle);
    static void RemoveRoot(GameObject* root);
    /// The root list an object's siblings are in (null for a template root).
    static std::vector<GameObject*>* RootListOf(const GameObject* root);
    /// Loaded scenes in load order, then the don't-destroy-on-load scene.
    static std::vector<SceneData*> SearchOrder();
    static std::vector<SceneData*> LoadedScenes();

    /// The build index whose path, or the last part of it, is `nameOrPath`; -1 when none.
    static int Find(const std::string& nameOrPath);
    static bool Resolve(int buildIndex, Request& request);
    static bool Resolve(const std::string& nameOrPath, Request& request);
    static bool LoadNow(const Request& request, LoadSceneMode mode);
    /// Destroys the scene's objects and marks it unloaded; when it was the
    /// active scene and `chooseNewActive`, the first loaded scene takes over.
    static void UnloadNow(SceneData& scene, bool chooseNewActive = true);
    static void ChooseNewActive();
    static AsyncOperation* QueueLoad(const Request& request, LoadSceneMode mode);
    static AsyncOperation* QueueUnload(SceneData& scene);
    static void SetActive(int handle);
    static SceneData& DontDestroyOnLoadScene();

    static void MarkDone(AsyncOperation& operation);
    /// The frame's asynchronous-operation stage.
    static void AdvanceOperations();
    /// Destroys every scene's objects at once (world reset), then forgets
    /// every scene, operation, builder, loader and subscriber.
    static void DestroyAll();
    static void Clear();

    static std::vector<std::string>& buildList();
    static SceneManager::SceneLoader& loader();
    static std::map<std::string, SceneManager::SceneBuilder>& builders();
};
