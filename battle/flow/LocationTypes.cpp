/*
 * Connects the locations service to the type registry under a fixed string name.
 */
#include "battle/flow/LocationTypes.h"

#include "battle/flow/LocationsService.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterLocationTypes() { TypeRegistry::RegisterComponent<LocationsService>("LocationsService"); }

}  // namespace Vantu
