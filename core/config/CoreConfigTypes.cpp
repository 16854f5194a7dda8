/*
 * Fills the type registry with the core config assets and the four remote JSON records, each under
 * a string equal to its class name without the namespace. The function keeps no state of its own;
 * its whole effect is in TypeRegistry.
 */
#include "core/config/CoreConfigTypes.h"

#include "core/config/CastlesConfig.h"
#include "core/config/GameConfig.h"
#include "core/config/TiersConfig.h"
#include "core/config/UIConfig.h"
#include "core/config/remote/BattleDifficulty.h"
#include "core/config/remote/BotEffectiveness.h"
#include "core/config/remote/EnergySettings.h"
#include "core/config/remote/LevelOverrides.h"
#include "core/services/ads/AdsConfig.h"
#include "core/services/haptics/HapticConfig.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Configs {

void RegisterCoreConfigTypes() {
    TypeRegistry::RegisterAsset<::GameConfig>("GameConfig");
    TypeRegistry::RegisterAsset<AdsConfig>("AdsConfig");
    TypeRegistry::RegisterAsset<CastlesConfig>("CastlesConfig");
    TypeRegistry::RegisterAsset<HapticConfig>("HapticConfig");
    TypeRegistry::RegisterAsset<TiersConfig>("TiersConfig");
    TypeRegistry::RegisterAsset<UIConfig>("UIConfig");

    // NuboRemoteVariables looks these classes up by type to create the record it parses into. They
    // have to be registered before the first request for them, because a class it cannot find
    // gives null, and that null is cached.
    TypeRegistry::RegisterRecord<Remote::BotEffectiveness>("BotEffectiveness");
    TypeRegistry::RegisterRecord<Remote::BattleDifficulty>("BattleDifficulty");
    TypeRegistry::RegisterRecord<Remote::EnergySettings>("EnergySettings");
    TypeRegistry::RegisterRecord<Remote::LevelOverrides>("LevelOverrides");
}

}  // namespace Vantu::Configs
