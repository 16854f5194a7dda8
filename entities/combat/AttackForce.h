#pragma once
#include "entities/combat/AttackModificator.h"

#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

/// Knocks every character its host's attacks hit away from the hit's
/// centre and up into the air.
class AttackForce : public AttackModificator {
public:
    float ForcePowerForward = 10.0f;
    float ForcePowerUp = 10.0f;

    void ApplyAttackHit(AttackCommand& attackCommand, MortalEntity* enemy, Vector3 center) override;

    VANTU_DECLARE_FIELDS()
};

}  // namespace Vantu::Entities
