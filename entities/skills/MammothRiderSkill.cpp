/*
 * Shows a container object while the skill is available and mounts a newly created Archer on the
 * host each time the passive effect is applied.
 */
#include "entities/skills/MammothRiderSkill.h"

#include "entities/framework/CharacterManager.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(MammothRiderSkill, PassiveEntitySkill, _mountingContainer)

void MammothRiderSkill::OnEnable() {
    PassiveEntitySkill::OnEnable();
    UpdateContainerState();
}

void MammothRiderSkill::UpdateContainerState() {
    // Availability needs a host with a side, so an enable before that hides the container;
    // ApplyPassiveEffect refreshes it.
    if (GameObject* container = _mountingContainer.Get()) container->SetActive(IsSkillAvailable());
}

void MammothRiderSkill::ApplyPassiveEffect() {
    UpdateContainerState();
    MortalEntity* host = GetMortalEntity();
    ArmyType side = ArmyType::Neutral;
    // The rider is created for the host's side, so without one there is no rider.
    if (host == nullptr || !host->TryGetArmyType(side)) return;
    MortalEntity* rider = Managers::CharacterManager::CreateMortalEntity(side, MortalEntityType::Archer);
    if (rider != nullptr) host->TryMountBy(rider);
}

}  // namespace Vantu::Entities
