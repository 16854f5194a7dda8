/*
 * Makes the host unreachable when the passive effect is applied and reachable again when it starts
 * an attack, with the particles switched alongside.
 */
#include "entities/skills/NinjaInvisibleSkill.h"

#include "entities/effects/EffectObject.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(NinjaInvisibleSkill, PassiveEntitySkill, _invisibleParticles)

void NinjaInvisibleSkill::Subscribe() {
    if (MortalEntity* host = GetMortalEntity()) {
        host->OnAttackStarted += HANDLER(this, NinjaInvisibleSkill::OnHostAttackStarted);
    }
}

void NinjaInvisibleSkill::Unsubscribe() {
    if (MortalEntity* host = GetMortalEntity()) {
        // Removal names the same object and method as Subscribe did, so the two must change
        // together.
        host->OnAttackStarted -= HANDLER(this, NinjaInvisibleSkill::OnHostAttackStarted);
    }
}

void NinjaInvisibleSkill::ApplyPassiveEffect() {
    if (MortalEntity* host = GetMortalEntity()) host->SetIsReachable(false);
    SetEffectPlaying(_invisibleParticles.Get(), true);
}

// Later attacks merely repeat the reachable state; only another ApplyPassiveEffect hides the host
// again.
void NinjaInvisibleSkill::OnHostAttackStarted() {
    if (MortalEntity* host = GetMortalEntity()) host->SetIsReachable(true);
    SetEffectPlaying(_invisibleParticles.Get(), false);
}

}  // namespace Vantu::Entities
