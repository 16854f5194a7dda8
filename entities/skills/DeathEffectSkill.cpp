/*
 * Listens for the host's death and runs a delayed effect that derived skills fill in. Subscribe
 * and Unsubscribe must name the same handler, or the removal would not match.
 */
#include "entities/skills/DeathEffectSkill.h"

#include "core/services/tweens/TweenExtensions.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(DeathEffectSkill, EntitySkill, _effectDelay)

void DeathEffectSkill::Subscribe() {
    if (MortalEntity* host = GetMortalEntity()) host->OnKilledByEntity += HANDLER(this, DeathEffectSkill::OnHostKilled);
}

void DeathEffectSkill::Unsubscribe() {
    if (MortalEntity* host = GetMortalEntity()) host->OnKilledByEntity -= HANDLER(this, DeathEffectSkill::OnHostKilled);
}

void DeathEffectSkill::OnHostKilled(MortalEntity* /*killed*/, MortalEntity* /*killer*/) {
    // Availability is judged at the moment of death, not when the skill subscribed.
    if (IsSkillAvailable()) StartEffect();
}

void DeathEffectSkill::StartEffect() {
    TweenPtr delay = TweenExtensions::TweenDelay(this, _effectDelay);
    if (delay == nullptr) return;
    // The callback holds a reference rather than a bare this, so a skill destroyed during the
    // delay is skipped.
    Ref<DeathEffectSkill> self(this);
    delay->OnComplete([self] {
        if (DeathEffectSkill* skill = self.Get()) skill->ApplyEffect();
    });
}

}  // namespace Vantu::Entities
