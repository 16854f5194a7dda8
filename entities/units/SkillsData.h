#pragma once
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// How a unit fills the energy of its active skill.
struct SkillsData {
    /// Whether the energy bar is shown over the unit.
    bool ShowBar = false;
    /// Energy at which the active skill is ready.
    float MaxEnergy = 0.0f;
    /// Energy gained per attack.
    float GainByAttack = 0.0f;
    /// Energy gained by taking damage that sums to the full hit points; a
    /// smaller hit gains its share of it.
    float GainByHit = 0.0f;

    bool operator==(const SkillsData&) const = default;

    VANTU_RECORD(ShowBar, MaxEnergy, GainByAttack, GainByHit)
};

}  // namespace Vantu
