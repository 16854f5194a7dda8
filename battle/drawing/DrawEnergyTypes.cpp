/*
 * Makes `TemporaryEnergy` known to the type registry by name once the function runs.
 */
#include "battle/drawing/DrawEnergyTypes.h"

#include "battle/drawing/TemporaryEnergy.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterDrawEnergyTypes() { TypeRegistry::RegisterComponent<TemporaryEnergy>("TemporaryEnergy"); }

}  // namespace Vantu
