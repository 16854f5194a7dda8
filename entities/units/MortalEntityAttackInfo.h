#pragma once
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// When an attack lands and how often one starts. Part of every unit's stats.
struct MortalEntityAttackInfo {
    /// The frame of the attack animation at which the blow lands.
    int HitFrame = 0;
    /// Seconds between the starts of two attacks.
    float AttackTime = 0.0f;

    bool operator==(const MortalEntityAttackInfo&) const = default;

    VANTU_RECORD(HitFrame, AttackTime)
};

}  // namespace Vantu
