/*
 * Clears both side containers before choosing, so an object used again for another side does not
 * keep the look of its last one. An unset container is skipped.
 */
#include "entities/units/ArmyTypeSwitcher.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ArmyTypeSwitcher, Entity, _playerArmyContainer, _enemyArmyContainer)

void ArmyTypeSwitcher::Init(ArmyType armyType) {
    if (GameObject* player = _playerArmyContainer.Get()) {
        player->SetActive(false);
        // The chosen container goes off and on again even when it was already showing.
        if (armyType == ArmyType::Player) player->SetActive(true);
    }
    if (GameObject* enemy = _enemyArmyContainer.Get()) {
        enemy->SetActive(false);
        if (armyType == ArmyType::Enemy) enemy->SetActive(true);
    }
}

}  // namespace Vantu::Entities
