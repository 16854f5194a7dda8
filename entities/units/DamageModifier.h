#pragma once
#include "core/types/EntityTypes.h"

#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu {

/// A factor on the damage a unit deals to targets of one kind.
struct DamageModifier {
    MortalEntityType UnitType = MortalEntityType::None;
    float DamageMultiplier = 1.0f;

    bool operator==(const DamageModifier&) const = default;

    VANTU_RECORD(UnitType, DamageMultiplier)
};

/// The multiplier of the first modifier for `targetType`, else 1.
inline float DamageMultiplierFor(const std::vector<DamageModifier>& modifiers, MortalEntityType targetType) {
    for (const DamageModifier& modifier : modifiers) {
        if (modifier.UnitType == targetType) return modifier.DamageMultiplier;
    }
    return 1.0f;
}

}  // namespace Vantu
