/*
 * Fixes the aim point when an attack starts and shows a pooled marker there until the blow lands,
 * the target is gone by the hit, or the catapult dies. StartAttackCycle stores the point,
 * GetTargetPosition returns it for as long as the cycle runs, and StartAttackHit passes the blow
 * to the modificators.
 */
#include "entities/units/Catapult.h"

#include "core/app/Services.h"
#include "core/services/pools/IPoolService.h"
#include "entities/combat/AttackModificator.h"
#include "entities/effects/CatapultTargetParticle.h"
#include "entities/neutral/NeutralEnergy.h"
#include "entities/units/ObjectDestruction.h"

#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

#include <limits>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(Catapult, GroundUnit, _objectDestruction)

void Catapult::RegisterArmyController(ArmyController* controller) {
    GroundUnit::RegisterArmyController(controller);
    if (ObjectDestruction* destruction = _objectDestruction.Get()) destruction->ResetObject();
}

void Catapult::Die() {
    GroundUnit::Die();
    if (ObjectDestruction* destruction = _objectDestruction.Get()) destruction->Destroy();
    // The marker does not run out by itself, so a death in the middle of an attack has to take it
    // away.
    EndTargetMarker();
}

bool Catapult::ProcceedFoundedTarget(MortalEntity* target) {
    return dynamic_cast<NeutralEnergy*>(target) == nullptr && GroundUnit::ProcceedFoundedTarget(target);
}

Vector3 Catapult::GetTargetPosition() {
    // Outside a cycle the stored point is left over from an earlier attack, so the base answer is
    // used instead.
    return IsInAttackCycle() ? _currentTargetPosition : GroundUnit::GetTargetPosition();
}

void Catapult::StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy) {
    GroundUnit::StartAttackCycle(std::move(command), enemy);
    enemy->SnapPosition(this);
    // Read once, after the snap: an enemy that walks on during the attack does not move the aim
    // point or the marker.
    _currentTargetPosition = enemy->Position();
    ShowTargetMarker(_currentTargetPosition);
}

void Catapult::StartAttackHit(AttackCommand& command, MortalEntity* enemy) {
    // No blow is started for a missing or dead target, so no landing would come to end the marker.
    if (enemy == nullptr || !enemy->IsAlive()) {
        EndTargetMarker();
        return;
    }
    // Its modificators carry the whole blow (the ball lands on the marked
    // spot), each by its own rule: the availability switch is not asked here.
    RunModificatorStage(Mods(), ModificatorFilter::All,
                        [&](AttackModificator& modificator) { modificator.StartAttackHit(command, enemy); });
}

void Catapult::ApplyDestinationAttackHit(AttackCommand& command, Vector3 center) {
    GroundUnit::ApplyDestinationAttackHit(command, center);
    EndTargetMarker();
}

void Catapult::ShowTargetMarker(Vector3 position) {
    // A marker whose shot never landed (its target was gone by the hit)
    // would otherwise stay on the field for good.
    EndTargetMarker();
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) return;
    ArmyType side = ArmyType::Neutral;
    // The side is found before the marker is taken, because the set-up callback captures it by
    // value.
    TryGetArmyType(side);
    _targetParticles = pools->TakeElement<CatapultTargetParticle>([position, side](CatapultTargetParticle* marker) {
        marker->transform()->SetPosition(position);
        marker->SetArmy(side);
    });
    // The largest float keeps the marker up for the whole flight, however long; EndTargetMarker
    // cuts it short with 0.
    if (CatapultTargetParticle* marker = _targetParticles.Get()) marker->SetLifeTime(std::numeric_limits<float>::max());
}

void Catapult::EndTargetMarker() {
    if (CatapultTargetParticle* marker = _targetParticles.Get()) marker->SetLifeTime(0.0f);
    // The marker is pooled and may soon serve another catapult. Dropping the reference keeps a
    // later call from ending that one's mark.
    _targetParticles = nullptr;
}

}  // namespace Vantu::Entities
