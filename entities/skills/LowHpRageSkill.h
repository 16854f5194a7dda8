#pragma once
#include "entities/skills/PassiveEntitySkill.h"
#include "entities/units/MortalEntityStatsModifier.h"

#include <engine/math/Vector3.h>

#include <memory>
#include <vector>

namespace Vantu::Entities {

class AttackCommand;

/// A unit that grows fiercer as it weakens: each phase's stat modifier is
/// added once the unit's health falls below the phase's share, at most one
/// phase per hit, in order.
class LowHpRageSkill : public PassiveEntitySkill {
public:
    struct RagePhase {
        /// The share of maximum health below which the phase starts.
        float HpPercent = 0.0f;
        std::shared_ptr<MortalEntityStatsModifier> Modifier;

        VANTU_RECORD(HpPercent, Modifier)
    };

    void Subscribe() override;
    void Unsubscribe() override;
    /// The phases start over for the new use.
    void ApplyPassiveEffect() override;

    VANTU_DECLARE_FIELDS()

private:
    void OnHostHited(Vector3 hitPoint, AttackCommand* attackCommand);

    std::vector<RagePhase> _phases;
    int _applyedIndex = 0;
};

}  // namespace Vantu::Entities
