/*
 * Deals area damage in two shapes. The cone starts from one of two attack stages, chosen by
 * SplashApplyType, and runs through Splash into ApplySplash, which filters the host's near targets
 * and strikes them through the host. The radius form, ApplyRadiusDamage, finds entities of other
 * sides by a physics query and calls Hit on them directly, so it does not depend on the host's
 * near targets.
 */
#include "entities/combat/SplashAttack.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "entities/combat/AttackCommand.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Quaternion.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Physics.h>
#include <engine/serialization/FieldVisitor.h>

#include <memory>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(SplashAttack, AttackModificator, Angle, RadiusFactor, SplashDamageFactor, SplashApplyType,
                    DisableParticles)

void SplashAttack::StartAttackHit(AttackCommand& attackCommand, MortalEntity* enemy) {
    MortalEntity* host = GetMortalEntity();
    // This stage receives no hit centre, so the cone is measured from the host's own position.
    if (SplashApplyType != ModificationApplyType::AttackStart || host == nullptr) return;
    Splash(attackCommand, enemy, host->Position());
}

void SplashAttack::ApplyMainTargetAttackHit(AttackCommand& attackCommand, MortalEntity* enemy, Vector3 center) {
    if (SplashApplyType != ModificationApplyType::MainTargetAttackHit) return;
    Splash(attackCommand, enemy, center);
}

void SplashAttack::Splash(AttackCommand& attackCommand, MortalEntity* enemy, Vector3 center) {
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr || enemy == nullptr) return;
    std::vector<MortalEntity*> targets;
    // The false leaves the main enemy out of the splash. The list of struck entities is an output
    // ApplySplash requires and is not used further here.
    ApplySplash(host, attackCommand, enemy, center, false, Angle, RadiusFactor, SplashDamageFactor, targets);
    if (DisableParticles) return;
    // The effect sits at the modificator's own transform, not at the splash centre, and is shown
    // even when the cone struck nobody.
    TakePooledAt<SplashParticle>(transform()->position(), Quaternion::LookRotation(transform()->forward()));
}

void SplashAttack::ApplySplash(MortalEntity* host, AttackCommand& /*attackCommand*/, MortalEntity* enemy,
                               Vector3 center, bool hitMainTarget, float angle, float radiusFactor,
                               float damageFactor, std::vector<MortalEntity*>& targets) {
    // Cleared before the null checks, so a caller that reuses its list never mistakes earlier
    // victims for new ones.
    targets.clear();
    if (host == nullptr || enemy == nullptr) return;
    const Vector3 hostPosition = host->Position();
    // The cone opens about the line from the centre to the main enemy; a
    // centre on the enemy itself leaves no line, and Angle then answers 0
    // for every direction.
    const Vector3 reference = enemy->GetClosestPoint(hostPosition) - center;
    // Reach is measured from the centre, not from the host: an attack radius of 4 with a factor of
    // 0.5 reaches 2 from the centre.
    const float reach = host->EntityData.CurrentStats.AttackRadius * radiusFactor;
    // The angle is the full opening of the cone, so 90 admits directions less than 45 away from
    // the reference line.
    const float halfAngle = angle / 2.0f;
    // By index: an entry whose object was destroyed since the search reads as null.
    for (std::size_t i = 0; i < host->NearTargets().size(); ++i) {
        MortalEntity* entity = host->ExistingNearTarget(i);
        // Checked at each step of the loop, so a target killed by an earlier blow of the same
        // splash is passed over.
        if (entity == nullptr || !entity->IsAlive()) continue;
        if (entity == enemy && !hitMainTarget) continue;
        const Vector3 offset = entity->GetClosestPoint(hostPosition) - center;
        // Both limits are exclusive, so an angle of 0 strikes nobody. The offset runs to the
        // entity's closest point, which lets a large body be caught by its near edge.
        if (Vector3::Angle(reference, offset) >= halfAngle || offset.magnitude() >= reach) continue;
        // A blow of its own: a critical factor of the attack stays with the attack.
        auto splashCommand = AttackCommand::Make(host, damageFactor, -1.0f);
        // Going through the host gives the victim the host's attack-hit stage as well as the blow.
        host->ApplyAttackHit(*splashCommand, entity, center);
        targets.push_back(entity);
    }
}

void SplashAttack::ApplyRadiusDamage(MortalEntity* host, float radius, float damageFactor) {
    if (host == nullptr) return;
    ArmyType hostArmy = ArmyType::Neutral;
    // The return value is not checked; Neutral is the side compared against when the call leaves
    // hostArmy untouched.
    host->TryGetArmyType(hostArmy);
    const std::vector<MortalEntity*> entities = CollectEnitites(host->Position(), radius, hostArmy);
    if (entities.empty()) return;
    // One command serves all the victims: the host's numbers are copied once, and damage is still
    // worked out for each receiver.
    auto command = AttackCommand::Make(host, damageFactor, -1.0f);
    for (MortalEntity* entity : entities) entity->Hit(*command);
}

std::vector<MortalEntity*> SplashAttack::CollectEnitites(Vector3 center, float radius, ArmyType hostArmy) {
    std::vector<MortalEntity*> entities;
    const GameConfig* config = Configs::Get<GameConfig>();
    // The target layers come from the config, so without it the result is empty and no damage is
    // dealt.
    if (config == nullptr) return entities;
    for (::Collider* collider :
         Physics::OverlapSphere(center, radius, config->UnitTargetsMask.value, QueryTriggerInteraction::Collide)) {
        MortalEntity* entity = MortalEntity::EntityOfCollider(collider);
        ArmyType side = ArmyType::Neutral;
        // Entities without a side are left out whatever the host's side is, as are those on the
        // host's side.
        if (entity == nullptr || !entity->TryGetArmyType(side) || side == hostArmy) continue;
        entities.push_back(entity);
    }
    return entities;
}

}  // namespace Vantu::Entities
