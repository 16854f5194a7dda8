#include "meta/MetaComponentTypes.h"

#include "meta/castle/BuildingSequence.h"
#include "meta/economy/WalletService.h"
#include "meta/progress/PreludeSeasonConfig.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterMetaComponentTypes() {
    TypeRegistry::RegisterComponent<BuildingMeta::BuildingSequence>("BuildingSequence");
    TypeRegistry::RegisterAsset<PreludeSeasonConfig>("PreludeSeasonConfig");
    TypeRegistry::RegisterComponent<WalletService>("WalletService");
}

}  // namespace Vantu
