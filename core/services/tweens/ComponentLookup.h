#pragma once
#include <typeindex>

class Component;
class GameObject;

namespace Vantu {

/// The first component of `owner` of the class `type` or derived from it, as
/// tweenables answer it. Registered classes know their subclasses; the
/// engine's own bases (Component, Behaviour) are not registered, so they are
/// matched here. Null when there is none or no owner.
Component* FindComponentOfType(GameObject* owner, std::type_index type);

}  // namespace Vantu
