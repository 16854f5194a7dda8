#include "entities/units/Bomb.h"

#include "core/services/tweens/TweenExtensions.h"
#include "core/util/Debug.h"
#include "entities/combat/AttackCommand.h"
#include "entities/combat/SplashAttack.h"
#include "entities/effects/BombExplosionParticle.h"
#include "entities/effects/PooledPlacement.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>

#include <memory>

namespace Vantu::Entities {

void Bomb::ApplyMainTargetAttackHit(AttackCommand& command, MortalEntity* enemy, Vector3 center) {
    GroundUnit::ApplyMainTargetAttackHit(command, enemy, center);
    if (!IsAlive()) return;
    // The bomb goes with its blow, and the kill is the target's.
    Die();
    AttackCommand killedBy(enemy, 1.0f, -1.0f);
    OnKilledBy(killedBy);
}

void Bomb::OnKilledBy(AttackCommand& attackCommand) {
    GroundUnit::OnKilledBy(attackCommand);
    Explode();
}

void Bomb::Explode() {
    auto* splash = GetComponent<SplashAttack>();
    if (splash == nullptr) {
        Debug::LogError("Bomb " + name() + " has no SplashAttack: its blast hurts nobody");
        return;
    }
    const float radius = EntityData.CurrentStats.AttackRadius;
    const float sqrReach = splash->RadiusFactor * radius * radius;
    // Only the first near target in reach is hit directly; the splash
    // modificator spreads the blow from there.
    for (std::size_t i = 0; i < NearTargets().size(); ++i) {
        MortalEntity* target = ExistingNearTarget(i);
        if (target == nullptr) continue;
        const Vector3 targetPoint = target->GetClosestPoint(Position());
        const Vector3 ownPoint = GetClosestPoint(target->Position());
        if ((targetPoint - ownPoint).sqrMagnitude() > sqrReach) continue;
        auto blast = AttackCommand::Make(this, 1.0f, -1.0f);
        StartAttackHit(*blast, target);
        return;
    }
}

void Bomb::Die() {
    GroundUnit::Die();
    TakePooledAt<BombExplosionParticle>(Position());
    ReturnAfterExplosion();
}

void Bomb::ReturnAfterExplosion() {
    // A bomb that dies while put away (a side cleared after the battle) is
    // where it belongs already.
    if (!gameObject()->activeInHierarchy()) return;
    TweenPtr delay = TweenExtensions::TweenDelay(this, RETURN_DELAY);
    if (delay == nullptr) return;
    const int use = UseIndex();
    delay->OnComplete([this, use] {
        if (UseIndex() == use) ReturnToPool();
    });
}

}  // namespace Vantu::Entities
