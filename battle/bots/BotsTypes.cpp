#include "battle/bots/BotsTypes.h"

#include "battle/bots/UnitsRatioSettings.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterBotsTypes() { TypeRegistry::RegisterAsset<UnitsRatioSettings>("UnitsRatioSettings"); }

}  // namespace Vantu
