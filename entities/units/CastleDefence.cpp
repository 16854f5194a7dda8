/*
 * Narrows the ground unit to a fixed post: movement is replaced by turning, and the target and
 * attack checks add their own conditions to the base ones. Its breakable pieces are reset on
 * registering and broken at death.
 */
#include "entities/units/CastleDefence.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "entities/mortal/TargetsSorting.h"
#include "entities/units/ObjectDestruction.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(CastleDefence, GroundUnit, _objectDestruction)

void CastleDefence::RegisterArmyController(ArmyController* controller) {
    GroundUnit::RegisterArmyController(controller);
    if (ObjectDestruction* destruction = _objectDestruction.Get()) destruction->ResetObject();
}

void CastleDefence::Die() {
    GroundUnit::Die();
    if (ObjectDestruction* destruction = _objectDestruction.Get()) destruction->Destroy();
}

bool CastleDefence::ProcceedFoundedTarget(MortalEntity* target) {
    return target != nullptr && !target->IsNeutralEntity() && GroundUnit::ProcceedFoundedTarget(target);
}

// Without a game service the battle counts as still running, so the base check alone decides.
bool CastleDefence::IsAttackAvailable() {
    IGameService* game = Services::Game();
    return GroundUnit::IsAttackAvailable() && (game == nullptr || !game->IsBattleOver());
}

// The base method is deliberately not called, as it would bring the walking back. With no target
// the unit keeps its last facing.
void CastleDefence::FixedUpdateMovements() {
    if (!IsAlive()) return;
    MortalEntity* target = CurrentTargetForAttack();
    if (target != nullptr) SetFacedToEnemy(target->Position() - Position());
}

std::unique_ptr<TargetsSorting> CastleDefence::GetTargetsSortingAlgorithm() {
    return std::make_unique<TargetsSortingByHp>();
}

}  // namespace Vantu::Entities
