#pragma once
#include "entities/skills/PassiveEntitySkill.h"

namespace Vantu::Entities {

/// Gives its host a targeting weight of its own (how strongly attackers
/// prefer it), just after the host's reset has cleared it for the new use.
class TargetingWeightChangerSkill : public PassiveEntitySkill {
public:
    static constexpr float APPLY_DELAY = 0.01f;

    void ApplyPassiveEffect() override;

    VANTU_DECLARE_FIELDS()

private:
    int _weight = 0;
};

}  // namespace Vantu::Entities
