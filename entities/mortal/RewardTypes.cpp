/*
 * Binds two component classes to string keys in the type registry; changing a key breaks templates
 * that still use the old one.
 */
#include "entities/mortal/RewardTypes.h"

#include "entities/mortal/EntityDamageGoldReward.h"
#include "entities/mortal/StandaloneUnitSpawnBuilding.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

void RegisterRewardTypes() {
    TypeRegistry::RegisterComponent<EntityDamageGoldReward>("EntityDamageGoldReward");
    TypeRegistry::RegisterComponent<StandaloneUnitSpawnBuilding>("StandaloneUnitSpawnBuilding");
}

}  // namespace Vantu::Entities
