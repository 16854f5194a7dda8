/*
 * Makes the neutral classes known to the type registry under the names that saved data uses.
 */
#include "entities/neutral/NeutralTypes.h"

#include "entities/neutral/NeutralEnergy.h"
#include "entities/neutral/NeutralTower.h"
#include "entities/neutral/NeutralUnit.h"
#include "entities/neutral/NullEntity.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

void RegisterNeutralTypes() {
    // NeutralEntity itself has no entry: its prize method is pure virtual, so no object of it can
    // be created.
    TypeRegistry::RegisterComponent<NullEntity>("NullEntity");
    TypeRegistry::RegisterComponent<NeutralEnergy>("NeutralEnergy");
    TypeRegistry::RegisterComponent<NeutralTower>("NeutralTower");
    TypeRegistry::RegisterComponent<NeutralUnit>("NeutralUnit");
}

}  // namespace Vantu::Entities
