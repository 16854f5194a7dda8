#pragma once
#include <map>
#include <type_traits>

#include <engine/core/Component.h>
#include <engine/core/GameObject.h>
#include <engine/core/Object.h>

struct Quaternion;
struct Vector3;

/// Copies an object tree: objects, active flags, layers, tags, local
/// transforms and every component with all the fields it visits (through the
/// field visitor, so no class needs copying code of its own). References that
/// point inside the copied tree are remapped to the copies; others are kept.
/// The copy goes under `parent` (keeping its local values) or, without one, to
/// the active scene's roots; its root is named "<original>(Clone)". Hooks run
/// once the whole copy exists, parent first, if it is active in hierarchy.
/// Templates and live objects copy alike. Components of classes not in the
/// TypeRegistry cannot be copied: they are left out with an error.
///
/// While the world is building (a loader at work), the copy joins the open
/// build instead and wakes with it.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
/// The same, then placed at a world position and rotation.
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// Copies the component's whole object and answers the copy's matching component.
Component* InstantiateComponent(Component* original, Transform* parent = nullptr);

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* componentOfOriginal, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(componentOfOriginal, parent));
}

/// The copying step itself, for loaders: copies inside the build that is open
/// (no hooks run) and reports which copy stands for which original.
struct TreeCopy {
    GameObject* root = nullptr;
    /// Original instance id -> its copy (objects, transforms, components).
    std::map<InstanceId, Object*> copies;
};
TreeCopy CopyTree(GameObject* original, Transform* parent);
