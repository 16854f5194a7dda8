/*
 * Walks an owner's components in list order and returns the first that passes one of four tests,
 * from exact dynamic type to the engine's base classes.
 */
#include "core/services/tweens/ComponentLookup.h"

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/serialization/TypeRegistry.h>

#include <typeinfo>

namespace Vantu {

Component* FindComponentOfType(GameObject* owner, std::type_index type) {
    if (owner == nullptr) return nullptr;
    // Looked up once before the loop; a null entry only skips the registered-subclass test.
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
