#include "entities/skills/LifeTimeMultiplierSkill.h"

#include "entities/mortal/EntityLifeTimer.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(LifeTimeMultiplierSkill, PassiveEntitySkill, _lifeTimer, _multiplier)

void LifeTimeMultiplierSkill::ApplyPassiveEffect() {
    AfterDelayOn(this, APPLY_DELAY, [this] {
        if (EntityLifeTimer* timer = _lifeTimer.Get()) timer->MultiplyLifetimer(_multiplier);
    });
}

}  // namespace Vantu::Entities
