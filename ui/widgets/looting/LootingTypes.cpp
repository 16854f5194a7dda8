/*
 * Makes the looting components known to the type registry by name, in one call.
 */
#include "ui/widgets/looting/LootingTypes.h"

#include "ui/widgets/looting/LootingRewardItemsList.h"
#include "ui/widgets/looting/LootingRewardsItem.h"
#include "ui/widgets/looting/LootingRewardsReceiveItem.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterLootingTypes() {
    // Each name equals what the class's TypeName() returns; keep the two in step.
    TypeRegistry::RegisterComponent<LootingRewardItemsList>("LootingRewardItemsList");
    TypeRegistry::RegisterComponent<LootingRewardsItem>("LootingRewardsItem");
    TypeRegistry::RegisterComponent<LootingRewardsReceiveItem>("LootingRewardsReceiveItem");
}

}  // namespace Vantu::UI
