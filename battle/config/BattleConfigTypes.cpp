#include "battle/config/BattleConfigTypes.h"

#include "battle/bots/SpawnSettings.h"
#include "battle/config/CharmConfig.h"
#include "battle/config/DifficultyConfig.h"
#include "battle/config/FrontLineConfig.h"
#include "core/config/GameConfig.h"
#include "battle/config/JourneyLevelsConfig.h"
#include "battle/config/LevelsConfig.h"
#include "battle/config/PvpConfig.h"
#include "battle/config/SmartBotConfig.h"
#include "battle/config/WavesConfig.h"
#include "core/config/remote/BattleDifficulty.h"
#include "core/config/remote/BotEffectiveness.h"
#include "core/config/remote/EnergySettings.h"
#include "core/config/remote/LevelOverrides.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Configs {

void RegisterBattleConfigTypes() {
    TypeRegistry::RegisterAsset<::GameConfig>("GameConfig");
    TypeRegistry::RegisterAsset<::CharmConfig>("CharmConfig");
    TypeRegistry::RegisterAsset<::DifficultyConfig>("DifficultyConfig");
    TypeRegistry::RegisterAsset<::FrontLineConfig>("FrontLineConfig");
    TypeRegistry::RegisterAsset<::WavesConfig>("WavesConfig");
    TypeRegistry::RegisterAsset<::LevelsConfig>("LevelsConfig");
    TypeRegistry::RegisterAsset<JourneyLevels::JourneyLevelsConfig>("JourneyLevelsConfig");
    TypeRegistry::RegisterAsset<PvpConfig>("PvpConfig");
    TypeRegistry::RegisterAsset<SmartBot::SmartBotConfig>("SmartBotConfig");
    TypeRegistry::RegisterAsset<SpawnSettings>("SpawnSettings");

    // Registered so that the remote reader can name and create them by class.
    TypeRegistry::RegisterRecord<Remote::BotEffectiveness>("BotEffectiveness");
    TypeRegistry::RegisterRecord<Remote::BattleDifficulty>("BattleDifficulty");
    TypeRegistry::RegisterRecord<Remote::EnergySettings>("EnergySettings");
    TypeRegistry::RegisterRecord<Remote::LevelOverrides>("LevelOverrides");
}

}  // namespace Vantu::Configs
