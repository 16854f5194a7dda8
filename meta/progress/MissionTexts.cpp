/*
 * Gives a unit type's card name by passing the entity name lookup a callback that localises text
 * ids.
 */
#include "meta/progress/MissionTexts.h"

#include "core/services/localisation/Localized.h"
#include "entities/units/MortalEntityExtensions.h"

namespace Vantu::PreludeSeason {

std::string UnitName(MortalEntityType type) {
    return MortalEntityExtensions::GetMortalEntityName(type, [](const std::string& id) { return Localized(id); });
}

}  // namespace Vantu::PreludeSeason
