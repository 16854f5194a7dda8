/*
 * Kills a character on contact; the IsAlive check keeps a dead one from dying again.
 */
#include "entities/zones/DieZone.h"

#include "entities/units/Character.h"

namespace Vantu::Entities {

void DieZone::OnInteractionWithCharacter(Character* character) {
    Interactable::OnInteractionWithCharacter(character);
    if (character != nullptr && character->IsAlive()) character->Die();
}

}  // namespace Vantu::Entities
