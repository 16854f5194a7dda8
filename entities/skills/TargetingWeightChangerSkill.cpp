#include "entities/skills/TargetingWeightChangerSkill.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(TargetingWeightChangerSkill, PassiveEntitySkill, _weight)

void TargetingWeightChangerSkill::ApplyPassiveEffect() {
    AfterDelayOn(this, APPLY_DELAY, [this] {
        if (MortalEntity* host = GetMortalEntity()) host->SetTargetingWeight(_weight);
    });
}

}  // namespace Vantu::Entities
