/*
 * Keeps a tower switched off inside a neutral object and hands it to the side that breaks the
 * object. The kill steps of the base put the holder away first, then the prize step here detaches
 * the tower, wakes it and enters it on its new side.
 */
#include "entities/neutral/NeutralTower.h"

#include "core/util/Debug.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/Tower.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(NeutralTower, NeutralEntity, _tower)

void NeutralTower::AwakeTower() {
    // The children are searched only when the field was left empty.
    if (_tower.Get() == nullptr) _tower = GetComponentInChildren<Tower>(true);
    if (Tower* tower = _tower.Get()) tower->SetEnabled(false);
}

void NeutralTower::OnKilledBy(MortalEntity* /*killedBy*/, ArmyType killedByArmy) {
    Tower* tower = _tower.Get();
    if (tower == nullptr) {
        Debug::LogError("NeutralTower: " + gameObject()->name() + " holds no tower to hand over");
        return;
    }
    // The tower leaves the object for good: it stands where it stood, in
    // the object's place in the level.
    _tower = nullptr;
    // The holder is already put away, so a tower still parented to it would go with it.
    tower->transform()->SetParent(transform()->parent());
    tower->SetEnabled(true);
    tower->BlockEarnBricks = true;
    // The side comes before the reset and the part setup, so both run on a tower that already
    // belongs to its new army.
    Managers::CharacterManager::DistributeEntity(tower, killedByArmy);
    tower->ResetEntity();
    tower->TakenFromPool();
    tower->InitPartsAt(tower);
    TakePooledAt<CaptureTowerParticles>(KilledPosition());
}

}  // namespace Vantu::Entities
