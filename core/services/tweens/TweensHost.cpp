#include <core/services/tweens/TweensHost.h>

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/core/StaticState.h>
#include <engine/serialization/TypeRegistry.h>

#include <typeinfo>

namespace Vantu {
namespace {

Ref<TweensHost>& StoredInstance() {
    static Ref<TweensHost> instance = [] {
        StaticState::Register("TweensHost.Instance", [] { StoredInstance().Reset(); });
        return Ref<TweensHost>{};
    }();
    return instance;
}

}  // namespace

TweensHost* TweensHost::Instance() { return StoredInstance().Get(); }

void TweensHost::Awake() { StoredInstance() = this; }

Component* TweensHost::GetComponent(std::type_index type) {
    GameObject* owner = gameObject();
    if (owner == nullptr) return nullptr;
    // Registered classes know their subclasses; the engine's own bases are
    // not registered, so they are matched here.
    const TypeRegistry::Entry* entry = TypeRegistry::Find(type);
    for (Component* component : owner->components()) {
        if (std::type_index(typeid(*component)) == type) return component;
        if (entry != nullptr && entry->isInstance != nullptr && entry->isInstance(component)) return component;
        if (type == typeid(Component)) return component;
        if (type == typeid(Behaviour) && dynamic_cast<Behaviour*>(component) != nullptr) return component;
    }
    return nullptr;
}

}  // namespace Vantu
