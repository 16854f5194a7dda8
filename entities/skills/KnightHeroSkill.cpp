/*
 * Deals a splash ahead of the host some time after its swing and shoves the victims sideways.
 * UseSkill starts the animation and keeps the command and target for the delay; Strike then reads
 * the host's current position and facing and lets ConeSplash pick the victims.
 */
#include "entities/skills/KnightHeroSkill.h"

#include "entities/combat/AttackCommand.h"
#include "entities/effects/CombatParticles.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/skills/SkillEffects.h"
#include "entities/units/Character.h"

#include <engine/serialization/FieldVisitor.h>

#include <memory>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(KnightHeroSkill, ActiveEntitySkill, _forwardOffset, _angle, _radiusFactor, _damageFactor,
                    _forcePower)

void KnightHeroSkill::UseSkill(AttackCommand& attackCommand, MortalEntity* target) {
    PlaySpecialAnimation();
    // The blow runs after this call has returned, so it keeps a shared command instead of the
    // caller's reference.
    std::shared_ptr<AttackCommand> command = attackCommand.Share();
    HeldTarget enemy(target);
    AfterDelay(ATTACK_DELAY, [this, command, enemy] { Strike(*command, enemy.Get()); });
}

void KnightHeroSkill::Strike(AttackCommand& attackCommand, MortalEntity* enemy) {
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr) return;
    const Vector3 hostPosition = host->Position();
    const Vector3 right = host->transform()->right();
    const Vector3 center = hostPosition + host->transform()->forward() * _forwardOffset;
    for (MortalEntity* victim : ConeSplash(attackCommand, enemy, center, _angle, _radiusFactor, _damageFactor)) {
        auto* character = dynamic_cast<Character*>(victim);
        if (character == nullptr) continue;
        // With right at (1, 0, 0) and a victim at offset (-2, 0, 3), the dot product is -2 and the
        // push goes left; a victim straight ahead gives 0 and goes right.
        const float side = Vector3::Dot(right, character->Position() - hostPosition) >= 0.0f ? 1.0f : -1.0f;
        character->ApplyInteractionVelocity(right * (side * _forcePower));
        PlaySkillEffect<SpellKnightHeroParticle>(center);
    }
}

}  // namespace Vantu::Entities
