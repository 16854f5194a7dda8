/*
 * Ties the name "ArmySettings" to its C++ class in the engine's type registry.
 */
#include "entities/framework/army/ArmyTypes.h"

#include "entities/framework/army/ArmySettings.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

void RegisterArmyTypes() { TypeRegistry::RegisterAsset<ArmySettings>("ArmySettings"); }

}  // namespace Vantu::Entities
