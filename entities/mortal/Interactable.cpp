#include "entities/mortal/Interactable.h"

#include "entities/units/Character.h"

#include <engine/core/GameObject.h>
#include <engine/physics/Collider.h>

#include <algorithm>

namespace Vantu::Entities {

void Interactable::OnEnable() {
    Entity::OnEnable();
    _charactersInCollision.clear();
}

void Interactable::OnDisable() {
    EndAllStartedInteractions();
    Entity::OnDisable();
}

::Collider* Interactable::GetCollider() {
    if (_collider.Get() == nullptr) {
        ::Collider* found = GetComponent<::Collider>();
        if (found == nullptr) found = GetComponentInChildren<::Collider>(true);
        _collider = found;
    }
    return _collider.Get();
}

void Interactable::OnInteractionWithCharacter(Character* character) { _charactersInCollision.emplace_back(character); }

void Interactable::OnEndInteractionWithCharacter(Character* character) {
    auto it = std::find_if(_charactersInCollision.begin(), _charactersInCollision.end(),
                           [character](const Ref<Character>& entry) { return entry.Raw() == character; });
    if (it != _charactersInCollision.end()) _charactersInCollision.erase(it);
}

void Interactable::EndAllStartedInteractions() {
    // The character's handling calls back and shrinks the list: walk a copy.
    const std::vector<Ref<Character>> copy = _charactersInCollision;
    ::Collider* collider = GetCollider();
    for (const Ref<Character>& entry : copy) {
        if (Character* character = entry.Get()) character->OnEndInteraction(collider);
    }
}

}  // namespace Vantu::Entities
