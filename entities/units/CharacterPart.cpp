/*
 * Resolves the owning character and one collider in Init, then hands the part's collision and
 * trigger callbacks to that character together with the collider. When the owner is not a
 * Character the cast gives null, and all four callbacks drop the contact.
 */
#include "entities/units/CharacterPart.h"

#include "entities/units/Character.h"

#include <engine/core/GameObject.h>
#include <engine/physics/Collider.h>

namespace Vantu::Entities {

void CharacterPart::Init(MortalEntity* mortalEntity) {
    MortalEntityPart::Init(mortalEntity);
    _character = dynamic_cast<Entities::Character*>(mortalEntity);
    ::Collider* collider = GetComponent<::Collider>();
    // The part's own collider wins; the children are searched only when it has none.
    if (collider == nullptr) collider = GetComponentInChildren<::Collider>(true);
    _collider = collider;
}

void CharacterPart::OnCollisionEnter(const Collision& collision) {
    if (Entities::Character* owner = Character()) owner->OnCollisionEnterAll(collision, Collider());
}

void CharacterPart::OnCollisionExit(const Collision& collision) {
    if (Entities::Character* owner = Character()) owner->OnCollisionExitAll(collision, Collider());
}

void CharacterPart::OnTriggerEnter(::Collider* other) {
    if (Entities::Character* owner = Character()) owner->OnTriggerEnterAll(other, Collider());
}

void CharacterPart::OnTriggerExit(::Collider* other) {
    if (Entities::Character* owner = Character()) owner->OnTriggerExitAll(other, Collider());
}

}  // namespace Vantu::Entities
