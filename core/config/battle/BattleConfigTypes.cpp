/*
 * Registers the battle config classes and the four remote JSON records with the type registry.
 * Assets and records go through separate calls, and the record entries are what the remote reader
 * uses to create an object from a class. GameConfig and the four records carry the same names here
 * as in the core registration, so a changed name has to be changed in both places.
 */
#include "core/config/battle/BattleConfigTypes.h"

#include "battle/bots/SpawnSettings.h"
#include "core/config/battle/CharmConfig.h"
#include "core/config/battle/DifficultyConfig.h"
#include "core/config/battle/FrontLineConfig.h"
#include "core/config/battle/GameConfig.h"
#include "core/config/battle/JourneyLevelsConfig.h"
#include "core/config/battle/LevelsConfig.h"
#include "core/config/battle/PvpConfig.h"
#include "core/config/battle/SmartBotConfig.h"
#include "core/config/battle/WavesConfig.h"
#include "core/config/battle/remote/BattleDifficulty.h"
#include "core/config/battle/remote/BotEffectiveness.h"
#include "core/config/battle/remote/EnergySettings.h"
#include "core/config/battle/remote/LevelOverrides.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Configs {

void RegisterBattleConfigTypes() {
    // The leading :: picks the class declared at global scope, even if Vantu::Configs gains one of
    // the same name.
    TypeRegistry::RegisterAsset<::GameConfig>("GameConfig");
    TypeRegistry::RegisterAsset<::CharmConfig>("CharmConfig");
    TypeRegistry::RegisterAsset<::DifficultyConfig>("DifficultyConfig");
    TypeRegistry::RegisterAsset<::FrontLineConfig>("FrontLineConfig");
    TypeRegistry::RegisterAsset<::WavesConfig>("WavesConfig");
    TypeRegistry::RegisterAsset<::LevelsConfig>("LevelsConfig");
    // The registered name leaves out the JourneyLevels namespace, as it does SmartBot below.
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
