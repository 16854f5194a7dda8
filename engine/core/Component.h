#pragma once
#include <engine/core/Object.h>

#include <string>
#include <vector>

class Behaviour;
class FieldVisitor;
class GameObject;
class Transform;

/// A part of a game object: owned by its object, created through
/// `GameObject::AddComponent`, destroyed on its own with `Object::Destroy`
/// or together with its object. The serializer reads and writes the fields
/// a component lists in `VisitFields`.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    /// The object this component belongs to (null only before it is added).
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Lists the serialized fields (see the field-list macros).
    virtual void VisitFields(FieldVisitor&) {}
    /// The class name used in scene files and messages. The default is the
    /// C++ class name without namespaces; registered types answer their
    /// registered name.
    virtual const char* TypeName() const;
    /// This component as a behaviour, or null: what a dynamic_cast would
    /// answer, for paths that visit every component of many objects each
    /// step (contact delivery).
    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* _gameObject = nullptr;
    bool _destroying = false;
};

// The forwarding templates need the complete GameObject.
#include <engine/core/GameObject.h>
