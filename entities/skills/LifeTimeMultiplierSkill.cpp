/*
 * Multiplies a unit's life timer shortly after the skill is applied. ApplyPassiveEffect only
 * schedules the change; the tween's completion does it.
 */
#include "entities/skills/LifeTimeMultiplierSkill.h"

#include "core/services/tweens/TweenExtensions.h"
#include "entities/mortal/EntityLifeTimer.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(LifeTimeMultiplierSkill, PassiveEntitySkill, _lifeTimer, _multiplier)

void LifeTimeMultiplierSkill::ApplyPassiveEffect() {
    TweenPtr delay = TweenExtensions::TweenDelay(this, APPLY_DELAY);
    if (delay == nullptr) return;
    Ref<LifeTimeMultiplierSkill> self(this);
    // Both the skill and its timer are looked up when the delay ends, and either one missing means
    // no change.
    delay->OnComplete([self] {
        LifeTimeMultiplierSkill* skill = self.Get();
        if (skill == nullptr) return;
        if (EntityLifeTimer* timer = skill->_lifeTimer.Get()) timer->MultiplyLifetimer(skill->_multiplier);
    });
}

}  // namespace Vantu::Entities
