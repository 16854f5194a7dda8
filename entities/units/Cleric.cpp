/*
 * Filters candidates in ProcceedFoundedTarget, picks one within the attack radius in
 * GetTargetForAttack, and turns the blow into healing in ApplyAttackHit when the target is on the
 * cleric's side.
 */
#include "entities/units/Cleric.h"

#include "entities/combat/AttackCommand.h"
#include "entities/effects/EffectObject.h"
#include "entities/units/StatsManager.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(Cleric, GroundUnit, _attackParticle)

namespace {

bool IsTower(const MortalEntity* entity) { return entity->GetMortalEntityType() == MortalEntityType::Tower; }

}  // namespace

bool Cleric::ProcceedFoundedTarget(MortalEntity* target) {
    if (target == nullptr || target == this || !target->IsAlive()) return false;
    ArmyType targetArmy = ArmyType::Neutral;
    if (!target->TryGetArmyType(targetArmy)) return false;
    const bool ally = IsSameArmy(target);
    // An ally fails when it is a tower or at full health; an enemy fails unless it is a tower.
    if (ally ? (IsTower(target) || target->EntityData.IsFullHitPoints()) : !IsTower(target)) return false;
    return !Managers::StatsManager::IsTargetUnreachable(GetMortalEntityType(), target->GetMortalEntityType()) &&
           !Managers::StatsManager::IsTargetUnreachable(GetMortalEntityType(), target->GetMortalEntitySubType());
}

MortalEntity* Cleric::GetTargetForAttack() {
    const float radius = EntityData.CurrentStats.AttackRadius;
    const Vector3 position = Position();
    const std::vector<MortalEntity*>& targets = NearTargets();
    // The decrement inside the condition lets an unsigned index count down to 0 without wrapping:
    // three targets are visited as 2, 1, 0.
    for (std::size_t i = targets.size(); i-- > 0;) {
        MortalEntity* target = ExistingNearTarget(i);
        if (target == nullptr || !target->IsAlive()) continue;
        if ((target->GetClosestPoint(this) - position).sqrMagnitude() >= radius * radius) continue;
        // Health is tested again here because an ally may have been healed since it was found.
        if (!IsSameArmy(target) || IsDamagedAlly(target)) return target;
    }
    return nullptr;
}

bool Cleric::IsTargetPriority(const MortalEntity* target) const {
    return GroundUnit::IsTargetPriority(target) && IsSameArmy(target);
}

void Cleric::ApplyAttackHit(AttackCommand& command, MortalEntity* enemy, Vector3 center) {
    // Must be set before the base applies the hit. Negative damage passes the shield in
    // MortalEntityData::Hit and raises the hit points.
    if (IsSameArmy(enemy)) command.SetDamageFactor(-1.0f);
    GroundUnit::ApplyAttackHit(command, enemy, center);
}

void Cleric::OnAttackCompleted() {
    GroundUnit::OnAttackCompleted();
    SetEffectPlaying(_attackParticle.Get(), true);
}

bool Cleric::IsDamagedAlly(const MortalEntity* target) const {
    return IsSameArmy(target) && !target->EntityData.IsFullHitPoints();
}

}  // namespace Vantu::Entities
