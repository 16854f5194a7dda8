#pragma once
#include <string>
#include <vector>

class GameObject;

/// A handle to a scene the scene manager knows: copyable and cheap, compared
/// by handle. A default-constructed scene is invalid (a template's scene, a
/// failed lookup); its name and path are empty and its build index is -1.
class Scene {
public:
    Scene() = default;

    bool IsValid() const;
    const std::string& name() const;
    /// The build-list path ("scenes/Bootstrap"); empty for a scene made in code.
    const std::string& path() const;
    /// The index in the build list, -1 when the scene is not in it.
    int buildIndex() const;
    bool isLoaded() const;
    /// The root objects in order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;
    /// Unique for the run; 0 for the invalid scene.
    int handle() const { return _handle; }

    friend bool operator==(const Scene& a, const Scene& b) { return a._handle == b._handle; }
    friend bool operator!=(const Scene& a, const Scene& b) { return a._handle != b._handle; }

private:
    friend class SceneRegistry;
    explicit Scene(int handle) : _handle(handle) {}

    int _handle = 0;
};
