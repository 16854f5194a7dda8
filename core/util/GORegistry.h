#pragma once
#include <engine/core/Component.h>
#include <engine/core/GameObject.h>
#include <engine/core/Object.h>
#include <engine/core/Ref.h>
#include <engine/core/StaticSlot.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

class Scene;

namespace Vantu {

namespace GORegistryDetail {
/// The full class name of a type, namespaces included ("Vantu::Tower").
std::string FullName(std::type_index type);
/// With GORegistry::DebugLog on, logs "<count> <class><what>".
void LogCollectionChange(int count, std::type_index type, const char* what, const Object* context);
/// With GORegistry::DebugLog on, logs "singleton <class> <what>".
void LogSingletonChange(std::type_index type, const char* what, const Object* context);

/// What the registry stores for one class.
class Slot {
public:
    virtual ~Slot() = default;
};
}  // namespace GORegistryDetail

/// Components of T filed by the scene object they sit on, one per object.
template <class T>
class GoRegistryCollection : public GORegistryDetail::Slot {
public:
    /// The first registration of an object stays.
    void Add(T* obj) {
        if (obj == nullptr) return;
        if (!_dic.emplace(obj->gameObject()->GetInstanceID(), Ref<T>(obj)).second) return;
        GORegistryDetail::LogCollectionChange(Count(), typeid(T), " registered", obj);
    }
    void Remove(T* obj) {
        if (obj == nullptr || _dic.erase(obj->gameObject()->GetInstanceID()) == 0) return;
        GORegistryDetail::LogCollectionChange(Count(), typeid(T), " deregistered", obj);
    }
    /// The component registered for `gameObject`, or null.
    T* Find(const GameObject* gameObject) const {
        if (gameObject == nullptr) return nullptr;
        auto it = _dic.find(gameObject->GetInstanceID());
        return it == _dic.end() ? nullptr : it->second.Get();
    }
    int Count() const { return static_cast<int>(_dic.size()); }
    void Clear() { _dic.clear(); }
    /// Destroys every registered scene object, then forgets them all.
    void ClearAndDestroy() {
        for (const auto& [id, component] : _dic) {
            if (T* alive = component.Get()) Object::Destroy(alive->gameObject());
        }
        _dic.clear();
    }

private:
    // By instance id: an ordered map, so clearing and destroying go in id order.
    std::map<InstanceId, Ref<T>> _dic;
};

/// Components of T filed by a text key.
template <class T>
class GoRegistryHashCollection : public GORegistryDetail::Slot {
public:
    /// The first registration of a key stays.
    void Add(const std::string& hash, T* obj) {
        if (!_dic.emplace(hash, Ref<T>(obj)).second) return;
        GORegistryDetail::LogCollectionChange(Count(), typeid(T), " registered", obj);
    }
    void Remove(const std::string& hash) {
        auto it = _dic.find(hash);
        if (it == _dic.end()) return;
        T* removed = it->second.Get();
        _dic.erase(it);
        GORegistryDetail::LogCollectionChange(Count(), typeid(T), " deregistered", removed);
    }
    T* Find(const std::string& hash) const {
        auto it = _dic.find(hash);
        return it == _dic.end() ? nullptr : it->second.Get();
    }
    int Count() const { return static_cast<int>(_dic.size()); }
    void Clear() { _dic.clear(); }

private:
    std::map<std::string, Ref<T>> _dic;
};

/// One component of T at a time; replacing it destroys the old one's object.
template <class T>
class GoRegistrySingleton : public GORegistryDetail::Slot {
public:
    void Set(T* obj) {
        Clear();
        instance = Ref<T>(obj);
        GORegistryDetail::LogSingletonChange(typeid(T), "registered", obj != nullptr ? obj->gameObject() : nullptr);
    }
    T* Instance() const { return instance.Get(); }
    void Clear() {
        T* held = instance.Get();
        instance = nullptr;
        if (held == nullptr) return;
        Object::Destroy(held->gameObject());
        GORegistryDetail::LogSingletonChange(typeid(T), "cleared", nullptr);
    }

private:
    Ref<T> instance;
};

/// A registry of scene components by class, in three shapes: by scene
/// object, by text key and single. It forgets everything whenever any scene
/// unloads, so nothing a scene registered outlives it. Each class is used
/// with one shape; asking for another shape of the same class is a fault of
/// the caller (it answers a fresh slot that replaces the first).
class GORegistry {
public:
    /// When set, every change is logged.
    static StaticSlot<bool> DebugLog;

    /// Entry point as soon as the code is loaded: listens for scene unloads.
    static void Init();

    template <class T>
    static GoRegistryCollection<T>& Get() { return SlotOf<GoRegistryCollection<T>>(typeid(T)); }
    template <class T>
    static GoRegistryHashCollection<T>& GetByHash() { return SlotOf<GoRegistryHashCollection<T>>(typeid(T)); }
    template <class T>
    static GoRegistrySingleton<T>& Singleton() { return SlotOf<GoRegistrySingleton<T>>(typeid(T)); }

    /// "Vantu::GORegistry:" and then, in order of registration, a blank and
    /// each registered class's full name.
    static std::string Print();
    /// Number of registered classes.
    static int Count();

    /// Forgets every registered class (their components and objects stay).
    /// Slots handed out before stay readable until the world is reset.
    static void SceneUnloaded(Scene scene);

private:
    template <class S>
    static S& SlotOf(std::type_index type) {
        GORegistryDetail::Slot* found = Find(type);
        if (auto* slot = dynamic_cast<S*>(found)) return *slot;
        auto created = std::make_unique<S>();
        S& slot = *created;
        Store(type, std::move(created));
        return slot;
    }
    static GORegistryDetail::Slot* Find(std::type_index type);
    static void Store(std::type_index type, std::unique_ptr<GORegistryDetail::Slot> slot);
};

}  // namespace Vantu
