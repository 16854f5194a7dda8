/*
 * Starts the unit's attack effect after the ground unit's own handling of a completed attack has
 * run.
 */
#include "entities/units/RangeBot.h"

#include "entities/effects/EffectObject.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(RangeBot, GroundUnit, _attackParticle)

void RangeBot::OnAttackCompleted() {
    GroundUnit::OnAttackCompleted();
    SetEffectPlaying(_attackParticle.Get(), true);
}

}  // namespace Vantu::Entities
