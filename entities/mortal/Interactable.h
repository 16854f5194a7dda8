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
///
/// A character given back to its pool while inside never reports the end
/// (its collider goes off with its object), so every entry remembers the
/// pool use it arrived in: an entry whose character has since come back for
/// another use is dropped, never acted on.
class Interactable : public Entity {
public:
    virtual void OnInteractionWithCharacter(Character* character);
    virtual void OnEndInteractionWithCharacter(Character* character);
    /// Tells every character in contact, once, that its contact ended.
    virtual void EndAllStartedInteractions();
    virtual void CreateBars() {}
    virtual void HideBars() {}

    /// The characters in contact now, in order of arrival (a character
    /// touching with two colliders stands twice). A copy: acting on one may
    /// end a contact.
    std::vector<Character*> CharactersInCollision();
    /// Whether `character`, in its current pool use, is in contact now.
    bool IsInContact(const Character* character) const;
    ::Collider* GetCollider();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Contact {
        Ref<Character> character;
        int use = 0;
    };
    /// Drops the entries whose character is gone or is in another pool use.
    void ForgetStaleContacts();

    std::vector<Contact> _charactersInCollision;
    Ref<::Collider> _collider;
};

}  // namespace Vantu::Entities
