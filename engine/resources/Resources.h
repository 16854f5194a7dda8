#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <engine/core/GameObject.h>
#include <engine/core/Object.h>

/// Everything loaded by resource path: data assets and object templates
/// from <path>.json, and whatever registered loaders read (sprites, clips,
/// materials). A path has no extension ("Poolable/Knight"). Its file is
/// looked for under data/resources/, then under data/assets/ (the named
/// media); when both hold one, resources/ wins. Each resource is loaded
/// once and cached: the same object every time.
///
/// A JSON resource whose root names a "$class" is a data asset; any other
/// object root is a template, a dormant tree outside every scene whose root
/// Load<GameObject> answers and whose components Load<Component type>
/// answers from the root. The cache is static state: a world reset empties it.
class Resources {
public:
    /// Reads a non-JSON resource file; null with `error` set on failure. Resources owns the result.
    using Loader =
        std::function<std::unique_ptr<Object>(const std::string& filePath, const std::string& path, std::string& error)>;

    /// The data folder (holding resources/, scenes/, project.json).
    static void SetDataRoot(std::string dataRoot);
    static const std::string& dataRoot();
    /// <data root>/resources
    static std::string resourcesRoot();
    /// <data root>/assets
    static std::string assetsRoot();
    /// The full path of a file named relative to the two roots ("Audio/Clips/Click.wav"):
    /// under resources/ when it is there, else under assets/ when it is there, else the
    /// resources/ path (which names the file a caller then fails to read).
    static std::string ResolveFile(const std::string& relativeFile);

    /// The resource at `path` when it is (or, for a template and a component
    /// type, its root has) a T; null and an error log when it is missing or
    /// of another type.
    template <class T> static T* Load(const std::string& path) {
        Object* object = LoadObject(path);
        if (object == nullptr) return nullptr;
        T* typed = As<T>(object);
        if (typed == nullptr) LogWrongType(path, typeid(T));
        return typed;
    }

    /// Every resource under `folder` (recursively, "" for all) that is a T,
    /// in path order. Resources of other types are skipped silently.
    template <class T> static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> found;
        for (const std::string& path : ListPaths(folder)) {
            Object* object = LoadObject(path);
            if (object == nullptr) continue;
            if (T* typed = As<T>(object)) found.push_back(typed);
        }
        return found;
    }

    /// The resource at `path` whatever its type (a template answers its root); null and an error log when missing.
    static Object* LoadObject(const std::string& path);
    /// Whether a file exists for the path under either root (or it is loaded).
    static bool Exists(const std::string& path);
    /// The resource paths under a folder of either root, sorted, each once.
    static std::vector<std::string> ListPaths(const std::string& folder);

    /// A loader for files with that extension (no dot: "sprite"), tried after
    /// <path>.json. Loaders describe code, so a world reset keeps them.
    static void RegisterLoader(const std::string& extension, Loader loader);

    /// Lets every cached resource go: data assets get OnDisable and are
    /// deleted, templates destroyed. Later loads read the files again.
    static void UnloadAll();

private:
    template <class T> static T* As(Object* object) {
        if constexpr (std::is_base_of_v<Component, T>) {
            auto* root = dynamic_cast<GameObject*>(object);
            return root != nullptr ? root->GetComponent<T>() : nullptr;
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    static void LogWrongType(const std::string& path, const std::type_info& type);
};
