#include <entities/framework/Entity.h>

#include <engine/core/GameObject.h>
#include <engine/serialization/TypeRegistry.h>

#include <typeinfo>

namespace Vantu {

Component* Entity::GetComponent(std::type_index type) {
    GameObject* owner = gameObject();
    if (owner == nullptr) return nullptr;
    // The registry knows the class hierarchy of registered classes; an
    // unregistered class can still be matched by its exact type.
    const TypeRegistry::Entry* entry = TypeRegistry::Find(type);
    for (Component* component : owner->components()) {
        if (std::type_index(typeid(*component)) == type) return component;
        if (entry != nullptr && entry->isInstance != nullptr && entry->isInstance(component)) return component;
    }
    return nullptr;
}

}  // namespace Vantu
