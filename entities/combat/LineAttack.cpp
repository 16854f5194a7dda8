/*
 * Strikes the main target and then the host's other near targets that pass a geometric beam test.
 * The blows go through the host's own hit methods and share one command, so their order decides
 * which factor each victim gets.
 */
#include "entities/combat/LineAttack.h"

#include "entities/combat/AttackCommand.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

#include <cmath>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(LineAttack, AttackModificator, BeamRadius, SplashDamageFactor, HitMainTarget)

void LineAttack::StartAttackHit(AttackCommand& attackCommand, MortalEntity* enemy) {
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr) return;
    // Must precede the loop: here the command still has its incoming factor, which the loop
    // overwrites.
    if (HitMainTarget && enemy != nullptr) host->ApplyMainTargetAttackHit(attackCommand, enemy, host->Position());
    const float attackRadius = host->EntityData.CurrentStats.AttackRadius;
    // By index: an entry whose object was destroyed since the search reads as null.
    for (std::size_t i = 0; i < host->NearTargets().size(); ++i) {
        MortalEntity* entity = host->ExistingNearTarget(i);
        if (entity == nullptr || entity == enemy || !IsInBeam(entity, attackRadius)) continue;
        // Replaces the factor instead of multiplying it: a critical 2.0 set earlier becomes 0.7
        // for the beam's victims.
        attackCommand.SetDamageFactor(SplashDamageFactor);
        host->ApplyAttackHit(attackCommand, entity, host->Position());
    }
}

bool LineAttack::IsInBeam(MortalEntity* entity, float attackRadius) const {
    const Vector3 origin = transform()->position();
    const Vector3 offset = entity->GetClosestPoint(origin) - origin;
    // The bounds are strict. With BeamRadius 1 and attack radius 5, a closest point 3 ahead and
    // 0.5 aside is inside, while one exactly 1 aside is out. A closest point equal to the origin
    // gives a zero dot product and is out too.
    return Vector3::Dot(offset, transform()->forward()) > 0.0f && offset.magnitude() < attackRadius &&
           std::abs(Vector3::Dot(offset, transform()->right())) < BeamRadius;
}

}  // namespace Vantu::Entities
