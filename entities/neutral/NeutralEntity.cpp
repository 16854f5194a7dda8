#include "entities/neutral/NeutralEntity.h"

#include "core/events/GameEvents.h"
#include "entities/combat/AttackCommand.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyController.h"

namespace Vantu::Entities {

void NeutralEntity::OnEnable() {
    NullEntity::OnEnable();
    RegisterNeutralArmy();
    MortalEntityStats stats;
    stats.MaxHitPoints = _startHitPoints;
    InitStats(stats);
}

void NeutralEntity::RegisterNeutralArmy() {
    // Enabled again without having died (level logic turns objects off and
    // on), it is still listed: it leaves that list before joining again, so
    // it is never listed twice.
    if (ArmyController* listed = GetArmyController()) listed->RemoveEntity(this);
    Managers::CharacterManager::DistributeEntity(this, ArmyType::Neutral);
}

void NeutralEntity::OnKilledBy(AttackCommand& attackCommand) {
    MortalEntity* killedBy = attackCommand.Sender();
    _killedPosition = Position();
    ReturnToPool();
    Raise(GameEvents::OnNeutralEntityKilled, this, killedBy);
    OnKilledBy(killedBy, attackCommand.SenderArmyType());
    NullEntity::OnKilledBy(attackCommand);
}

}  // namespace Vantu::Entities
