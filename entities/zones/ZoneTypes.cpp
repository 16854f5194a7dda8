/*
 * Registers the zone components under strings equal to their class names. Scenes and templates
 * refer to a component by that string, so changing one here would stop data that uses the old name
 * from finding its class.
 */
#include "entities/zones/ZoneTypes.h"

#include "entities/zones/AcidDamageZone.h"
#include "entities/zones/BombObstacle.h"
#include "entities/zones/DieZone.h"
#include "entities/zones/PortalEntry.h"
#include "entities/zones/PortalExit.h"
#include "entities/zones/PowerGate.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

void RegisterZoneTypes() {
    TypeRegistry::RegisterComponent<AcidDamageZone>("AcidDamageZone");
    TypeRegistry::RegisterComponent<DieZone>("DieZone");
    TypeRegistry::RegisterComponent<BombObstacle>("BombObstacle");
    TypeRegistry::RegisterComponent<PortalEntry>("PortalEntry");
    TypeRegistry::RegisterComponent<PortalExit>("PortalExit");
    TypeRegistry::RegisterComponent<PowerGate>("PowerGate");
}

}  // namespace Vantu::Entities
