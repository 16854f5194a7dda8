#pragma once
#include <engine/core/Component.h>
#include <engine/scene/Scene.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class Transform;

/// A named node of the scene: a layer, a tag, an active flag, a `Transform`
/// (always its first component) and an ordered list of components. Made
/// with `GameObject::Create`, owned by the world, destroyed with
/// `Object::Destroy` (children and components go with it).
///
/// An object created while the world is building (a scene load, a template
/// or a copy being made) is dormant: it runs no hook and is inactive in
/// hierarchy until `World::Activate` wakes its tree. A template stays
/// dormant for good.
class GameObject final : public Object {
public:
    /// A live object at once; a root goes to the active scene (while the world
    /// builds: dormant, and to the build's target).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// The same with a transform of another class (a RectTransform under a canvas).
    template <class TTransform>
        requires std::is_base_of_v<Transform, TTransform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, std::unique_ptr<Transform>(new TTransform()));
    }
    static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    ~GameObject() override;

    const std::string& name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }

    int layer() const { return _layer; }
    /// 0..31; anything else is logged and ignored.
    void SetLayer(int layer);
    const std::string& tag() const { return *_tag; }
    void SetTag(std::string tag);
    bool CompareTag(const std::string& tag) const { return *_tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    /// Active itself and every parent active, not dormant, not being destroyed.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);
    /// Built but not activated yet, or part of a template.
    bool isDormant() const { return _dormant; }

    /// Never null.
    Transform* transform() const { return _transform; }
    /// The scene of the object's root; an invalid scene for a template.
    Scene scene() const;

    template <class T>
        requires std::is_base_of_v<Component, T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T())));
    }
    /// Adds a made component (the serializer's factories). A second Transform
    /// is refused with an error and null.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* c = dynamic_cast<T*>(component.get())) found.push_back(c);
        }
        return found;
    }
    /// Depth first from this object, parent before children, siblings in order.
    /// Inactive objects (and what is under them) are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindComponentInChildren(&IsA<T>, includeInactive));
    }
    /// This object, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindComponentInParent(&IsA<T>, includeInactive));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Component*> matches;
        FindComponentsInChildren(&IsA<T>, includeInactive, matches);
        std::vector<T*> found;
        found.reserve(matches.size());
        for (Component* c : matches) found.push_back(dynamic_cast<T*>(c));
        return found;
    }

    /// The components in order, the transform first.
    std::vector<Component*> components() const;
    int componentCount() const { return static_cast<int>(_components.size()); }
    Component* GetComponentAt(int index) const;

    /// The first active object with that name, roots to leaves in scene order
    /// (loaded scenes, then the don't-destroy-on-load scene). A name with "/"
    /// is a path from a root ("Canvas/Panel/Button").
    static GameObject* Find(const std::string& name);

protected:
    void DestroyNow() override;

private:
    friend class Lifecycle;
    friend class SceneRegistry;
    friend class Transform;

    using Matcher = bool (*)(const Component*);
    template <class T>
    static bool IsA(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    Component* FindComponentInChildren(Matcher match, bool includeInactive) const;
    Component* FindComponentInParent(Matcher match, bool includeInactive) const;
    void FindComponentsInChildren(Matcher match, bool includeInactive, std::vector<Component*>& out) const;

    explicit GameObject(std::string name);
    static const std::string* UntaggedTag();

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    std::string _name;
    // Interned: a handful of tags, shared by every object that has one.
    const std::string* _tag = UntaggedTag();
    int _layer = 0;
    int _sceneHandle = 0;  // meaningful on roots only
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dormant = false;
    bool _destroying = false;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject != nullptr ? _gameObject->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject != nullptr ? _gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject != nullptr ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject != nullptr ? _gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject != nullptr ? _gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
