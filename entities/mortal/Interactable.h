#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>

#include <vector>

class Collider;

namespace Vantu::Entities {

class Character;

/// A level object that acts on the characters touching it (damage zones,
/// portals, gates). The characters report the start and the end of each
/// contact; the zone keeps who is in it, in order of arrival.
class Interactable : public Entity {
public:
    virtual void OnInteractionWithCharacter(Character* character);
    virtual void OnEndInteractionWithCharacter(Character* character);
    /// Tells every character in contact, once, that its contact ended.
    virtual void EndAllStartedInteractions();

    const std::vector<Ref<Character>>& CharactersInCollision() const { return _charactersInCollision; }
    ::Collider* GetCollider();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<Character>> _charactersInCollision;
    Ref<::Collider> _collider;
};

}  // namespace Vantu::Entities
