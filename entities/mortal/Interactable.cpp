/*
 * Tracks which characters touch a level object and tells them when that contact is cut short.
 * Characters report arrivals and departures, and each arrival is stored with the character's use
 * index at that moment. Readers match that index against the current one, so an entry from an
 * earlier use never counts as contact. Disabling the object ends the remaining contacts through
 * the characters themselves.
 */
#include "entities/mortal/Interactable.h"

#include "core/events/ServicesEvents.h"
#include "entities/units/Character.h"

#include <engine/core/GameObject.h>
#include <engine/physics/Collider.h>

#include <algorithm>

namespace Vantu::Entities {

namespace {

bool SameUse(const Character* character, int use) { return character != nullptr && character->UseIndex() == use; }

}  // namespace

void Interactable::OnEnable() {
    Entity::OnEnable();
    // Contacts left from an earlier enabled period are dropped without an end call.
    _charactersInCollision.clear();
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame + HANDLER(this, Interactable::CreateBars);
}

void Interactable::OnDisable() {
    EndAllStartedInteractions();
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame - HANDLER(this, Interactable::CreateBars);
    HideBars();
    Entity::OnDisable();
}

::Collider* Interactable::GetCollider() {
    // A failed search is not remembered: while no collider is found, every call searches again.
    if (_collider.Get() == nullptr) {
        ::Collider* found = GetComponent<::Collider>();
        if (found == nullptr) found = GetComponentInChildren<::Collider>(true);
        _collider = found;
    }
    return _collider.Get();
}

void Interactable::OnInteractionWithCharacter(Character* character) {
    if (character == nullptr) return;
    ForgetStaleContacts();
    _charactersInCollision.push_back(Contact{Ref<Character>(character), character->UseIndex()});
}

// Removes one entry per call, so a character listed twice stays in contact until its second end.
// Null or unlisted characters change nothing.
void Interactable::OnEndInteractionWithCharacter(Character* character) {
    auto it = std::find_if(
        _charactersInCollision.begin(), _charactersInCollision.end(),
        [character](const Contact& entry) { return entry.character.Raw() == character && SameUse(character, entry.use); });
    if (it != _charactersInCollision.end()) _charactersInCollision.erase(it);
}

std::vector<Character*> Interactable::CharactersInCollision() {
    ForgetStaleContacts();
    std::vector<Character*> characters;
    characters.reserve(_charactersInCollision.size());
    for (const Contact& entry : _charactersInCollision) characters.push_back(entry.character.Get());
    return characters;
}

// Being const, it leaves stale entries in the list and rejects them by their use.
bool Interactable::IsInContact(const Character* character) const {
    return character != nullptr &&
           std::any_of(_charactersInCollision.begin(), _charactersInCollision.end(), [character](const Contact& entry) {
               return entry.character.Get() == character && SameUse(character, entry.use);
           });
}

void Interactable::ForgetStaleContacts() {
    // An entry stored with use 3 goes once its character's index reads 4.
    std::erase_if(_charactersInCollision,
                  [](const Contact& entry) { return !SameUse(entry.character.Get(), entry.use); });
}

void Interactable::EndAllStartedInteractions() {
    // The character's handling calls back and shrinks the list: walk a copy,
    // and skip whoever left meanwhile.
    const std::vector<Character*> inContact = CharactersInCollision();
    ::Collider* collider = GetCollider();
    for (Character* character : inContact) {
        if (IsInContact(character)) character->OnEndInteraction(collider);
    }
}

}  // namespace Vantu::Entities
