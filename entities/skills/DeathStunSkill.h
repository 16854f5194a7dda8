#pragma once
#include "core/types/EntityTypes.h"
#include "entities/skills/DeathEffectSkill.h"

#include <vector>

namespace Vantu::Entities {

/// A unit whose death stuns the entities of chosen kinds around it, at once.
class DeathStunSkill : public DeathEffectSkill {
public:
    /// Schedules the (empty) apply and stuns at once.
    void StartEffect() override;

    VANTU_DECLARE_FIELDS()

private:
    float _stunRadius = 2.0f;
    float _stunTime = 2.0f;
    std::vector<MortalEntityType> _stunTargets;
};

}  // namespace Vantu::Entities
