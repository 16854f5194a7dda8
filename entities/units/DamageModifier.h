#pragma once
#include "entities/EntityTypes.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// A factor on the damage a unit deals to targets of one kind.
struct DamageModifier {
    MortalEntityType UnitType = MortalEntityType::None;
    float DamageMultiplier = 1.0f;

    VANTU_RECORD(UnitType, DamageMultiplier)
};

}  // namespace Vantu
