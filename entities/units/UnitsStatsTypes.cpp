#include "entities/units/UnitsStatsTypes.h"

#include "entities/units/CharacterPart.h"
#include "entities/units/EntitySetuper.h"
#include "entities/units/MortalEntitySettings.h"
#include "entities/units/NavigationService.h"
#include "entities/units/RagdollBone.h"
#include "entities/units/RemoteStatsConfig.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterUnitsStatsTypes() {
    TypeRegistry::RegisterAsset<MortalEntitySettings>("MortalEntitySettings");
    TypeRegistry::RegisterAsset<Remote::RemoteStatsConfig>("RemoteStatsConfig");
    TypeRegistry::RegisterComponent<Entities::EntitySetuper>("EntitySetuper");
    TypeRegistry::RegisterComponent<Entities::CharacterPart>("CharacterPart");
    TypeRegistry::RegisterComponent<Entities::RagdollBone>("RagdollBone");
    TypeRegistry::RegisterComponent<NavigationService>("NavigationService");
}

}  // namespace Vantu
