/*
 * Fills the engine's type registry with the meta config classes. The work is one flat run of
 * calls: core types first, then each meta type paired with a text name.
 */
#include "meta/config/MetaConfigTypes.h"

#include "core/config/CoreConfigTypes.h"
#include "meta/config/AvatarsConfig.h"
#include "meta/config/CastleLootingConfig.h"
#include "meta/config/ChestsConfig.h"
#include "meta/config/InvasionsConfig.h"
#include "meta/config/LeaderboardConfig.h"
#include "meta/config/MetaConfig.h"
#include "meta/config/PurchasesConfig.h"
#include "meta/config/PvpConfig.h"
#include <engine/serialization/TypeRegistry.h>
#include "meta/progress/AvatarsData.h"

namespace Vantu::Configs {

void RegisterMetaConfigTypes() {
    RegisterCoreConfigTypes();
    // The name is a plain literal, so renaming the class leaves the registered name as it was.
    TypeRegistry::RegisterAsset<AvatarsConfig>("AvatarsConfig");
    TypeRegistry::RegisterAsset<ChestsConfig>("ChestsConfig");
    TypeRegistry::RegisterAsset<InvasionsConfig>("InvasionsConfig");
    TypeRegistry::RegisterAsset<LeaderboardConfig>("LeaderboardConfig");
    TypeRegistry::RegisterAsset<MetaConfig>("MetaConfig");
    TypeRegistry::RegisterAsset<PurchasesConfig>("PurchasesConfig");
    TypeRegistry::RegisterAsset<PvpConfig>("PvpConfig");
    TypeRegistry::RegisterAsset<CastleLootingConfig>("CastleLootingConfig");
    // Lives with the progress types rather than the configs, yet is registered the same way.
    TypeRegistry::RegisterAsset<AvatarsData>("AvatarsData");
}

}  // namespace Vantu::Configs
