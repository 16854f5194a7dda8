/*
 * Stuns chosen kinds of entities around a host as soon as its death effect starts. StartEffect
 * runs the base step, gathers what SplashAttack finds in the radius, and stuns those whose type is
 * listed in _stunTargets.
 */
#include "entities/skills/DeathStunSkill.h"

#include "entities/combat/SplashAttack.h"
#include "entities/effects/CombatParticles.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/skills/SkillEffects.h"

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(DeathStunSkill, DeathEffectSkill, _stunRadius, _stunTime, _stunTargets)

void DeathStunSkill::StartEffect() {
    DeathEffectSkill::StartEffect();
    MortalEntity* host = GetMortalEntity();
    ArmyType side = ArmyType::Neutral;
    // Without a side there is no stun and no particle, though the base effect has already started.
    if (host == nullptr || !host->TryGetArmyType(side)) return;
    for (MortalEntity* entity : SplashAttack::CollectEnitites(host->Position(), _stunRadius, side)) {
        const MortalEntityType type = entity->GetMortalEntityType();
        // An empty _stunTargets matches nothing: nobody is stunned, yet the particle still plays.
        if (std::find(_stunTargets.begin(), _stunTargets.end(), type) != _stunTargets.end()) entity->Stun(_stunTime);
    }
    PlaySkillEffect<StunDeathParticle>(host->Position() + Vector3::up() * 0.5f);
}

}  // namespace Vantu::Entities
