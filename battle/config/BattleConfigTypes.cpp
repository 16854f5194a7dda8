/*
 * Pairs each battle config class with a string name in the type registry. The core types are
 * registered in the same call, so callers need not do that first.
 */
#include "battle/config/BattleConfigTypes.h"

#include "battle/bots/SpawnSettings.h"
#include "battle/config/CharmConfig.h"
#include "battle/config/DifficultyConfig.h"
#include "battle/config/FrontLineConfig.h"
#include "battle/config/JourneyLevelsConfig.h"
#include "battle/config/LevelsConfig.h"
#include "battle/config/SmartBotConfig.h"
#include "battle/config/WavesConfig.h"
#include "core/config/CoreConfigTypes.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Configs {

void RegisterBattleConfigTypes() {
    RegisterCoreConfigTypes();
    // The leading :: picks the classes in the global namespace; the last three names are looked up
    // from Vantu::Configs outwards.
    TypeRegistry::RegisterAsset<::CharmConfig>("CharmConfig");
    TypeRegistry::RegisterAsset<::DifficultyConfig>("DifficultyConfig");
    TypeRegistry::RegisterAsset<::FrontLineConfig>("FrontLineConfig");
    TypeRegistry::RegisterAsset<::WavesConfig>("WavesConfig");
    TypeRegistry::RegisterAsset<::LevelsConfig>("LevelsConfig");
    TypeRegistry::RegisterAsset<JourneyLevels::JourneyLevelsConfig>("JourneyLevelsConfig");
    TypeRegistry::RegisterAsset<SmartBot::SmartBotConfig>("SmartBotConfig");
    TypeRegistry::RegisterAsset<SpawnSettings>("SpawnSettings");
}

}  // namespace Vantu::Configs
