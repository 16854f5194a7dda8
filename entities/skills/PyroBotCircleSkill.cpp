/*
 * Starts a hit on everything SplashAttack finds around the host, some time after the special
 * animation. UseSkill ignores the command and target it is given; Burn collects its own targets
 * when the delay ends.
 */
#include "entities/skills/PyroBotCircleSkill.h"

#include "entities/combat/SplashAttack.h"
#include "entities/effects/CombatParticles.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/skills/SkillEffects.h"

#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(PyroBotCircleSkill, ActiveEntitySkill, _radius, _attackDelay, _damageFactor)

void PyroBotCircleSkill::UseSkill(AttackCommand& /*attackCommand*/, MortalEntity* /*target*/) {
    PlaySpecialAnimation();
    AfterDelay(_attackDelay, [this] { Burn(); });
}

void PyroBotCircleSkill::Burn() {
    MortalEntity* host = GetMortalEntity();
    ArmyType side = ArmyType::Neutral;
    if (host == nullptr || !host->TryGetArmyType(side)) return;
    const std::vector<MortalEntity*> around = SplashAttack::CollectEnitites(host->Position(), _radius, side);
    // All targets are wrapped before the first hit, and each is resolved only at its turn, since
    // an earlier hit may have changed what is around.
    std::vector<HeldTarget> targets;
    for (MortalEntity* entity : around) targets.emplace_back(entity);
    for (const HeldTarget& entry : targets) StartHit(entry.Get(), _damageFactor);
    PlaySkillEffect<SpellFireCircleParticle>(host->Position());
}

}  // namespace Vantu::Entities
