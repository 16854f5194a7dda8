#include "entities/units/RangeBot.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(RangeBot, GroundUnit, _attackParticle)

void RangeBot::OnAttackCompleted() {
    GroundUnit::OnAttackCompleted();
    if (GameObject* particle = _attackParticle.Get()) {
        particle->SetActive(false);
        particle->SetActive(true);
    }
}

}  // namespace Vantu::Entities
