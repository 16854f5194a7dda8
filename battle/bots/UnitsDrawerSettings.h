#pragma once
#include "core/types/EntityTypes.h"

#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu {

/// The unit types that prefer one starting line.
struct FrontLineUnits {
    std::vector<MortalEntityType> UnitTypes;

    VANTU_RECORD(UnitTypes)
};

/// Which draw point a unit type prefers to start on: line i of the table
/// lists the types (or groups) that start on the drawer's i-th point.
class UnitsDrawerSettings : public ScriptableObject {
public:
    std::vector<::Vantu::FrontLineUnits> FrontLineUnits;

    /// The first line listing the type itself; else the last listing its
    /// group; else 0.
    int GetUnitFrontLine(MortalEntityType unitType) const;

    VANTU_FIELDS(ScriptableObject, FrontLineUnits)
};

}  // namespace Vantu
