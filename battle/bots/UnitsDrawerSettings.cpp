/*
 * Finds a unit type's starting line in the table, letting an entry for the type itself beat one
 * for its group.
 */
#include "battle/bots/UnitsDrawerSettings.h"

#include "entities/units/MortalEntityExtensions.h"

#include <algorithm>

namespace Vantu {

int UnitsDrawerSettings::GetUnitFrontLine(MortalEntityType unitType) const {
    // A type without an entity class has no group to look for.
    const MortalEntityType subType = MortalEntityExtensions::GetMortalEntitySubTypeOrNone(unitType);
    int bySubType = -1;
    for (size_t i = 0; i < FrontLineUnits.size(); ++i) {
        const std::vector<MortalEntityType>& types = FrontLineUnits[i].UnitTypes;
        if (std::find(types.begin(), types.end(), unitType) != types.end()) return static_cast<int>(i);
        if (subType != MortalEntityType::None && std::find(types.begin(), types.end(), subType) != types.end()) {
            bySubType = static_cast<int>(i);
        }
    }
    return bySubType >= 0 ? bySubType : 0;
}

}  // namespace Vantu
