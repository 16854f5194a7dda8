#include "battle/bots/BotsTypes.h"

#include "battle/bots/ClassicModeBotBrain.h"
#include "battle/bots/SmartBotBrain.h"
#include "battle/bots/UnitsDrawerSettings.h"
#include "battle/bots/UnitsRatioSettings.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterBotsTypes() {
    TypeRegistry::RegisterAsset<UnitsRatioSettings>("UnitsRatioSettings");
    TypeRegistry::RegisterAsset<UnitsDrawerSettings>("UnitsDrawerSettings");
    TypeRegistry::RegisterComponent<ClassicModeBotBrain>("ClassicModeBotBrain");
    TypeRegistry::RegisterComponent<SmartBotBrain>("SmartBotBrain");
}

}  // namespace Vantu
