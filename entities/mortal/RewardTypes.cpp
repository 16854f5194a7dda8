#include "entities/mortal/RewardTypes.h"

#include "entities/mortal/EntityDamageGoldReward.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

void RegisterRewardTypes() {
    TypeRegistry::RegisterComponent<EntityDamageGoldReward>("EntityDamageGoldReward");
}

}  // namespace Vantu::Entities
