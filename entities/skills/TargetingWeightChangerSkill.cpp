/*
 * Sets the host's targeting weight a short delay after the skill is applied, so that the value
 * lands after the host's reset.
 */
#include "entities/skills/TargetingWeightChangerSkill.h"

#include "core/services/tweens/TweenExtensions.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(TargetingWeightChangerSkill, PassiveEntitySkill, _weight)

void TargetingWeightChangerSkill::ApplyPassiveEffect() {
    TweenPtr delay = TweenExtensions::TweenDelay(this, APPLY_DELAY);
    if (delay == nullptr) return;
    Ref<TargetingWeightChangerSkill> self(this);
    delay->OnComplete([self] {
        TargetingWeightChangerSkill* skill = self.Get();
        // The host is looked up when the delay ends, not when it starts; a missing skill or host
        // leaves the weight alone.
        MortalEntity* host = skill != nullptr ? skill->GetMortalEntity() : nullptr;
        if (host != nullptr) host->SetTargetingWeight(skill->_weight);
    });
}

}  // namespace Vantu::Entities
