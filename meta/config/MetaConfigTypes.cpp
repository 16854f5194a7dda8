#include "meta/config/MetaConfigTypes.h"

#include "core/services/ads/AdsConfig.h"
#include "meta/config/AvatarsConfig.h"
#include "meta/config/CastleLootingConfig.h"
#include "meta/config/CastlesConfig.h"
#include "meta/config/ChestsConfig.h"
#include "core/services/haptics/HapticConfig.h"
#include "meta/config/InvasionsConfig.h"
#include "meta/config/LeaderboardConfig.h"
#include "meta/config/MetaConfig.h"
#include "meta/config/PurchasesConfig.h"
#include "meta/config/TiersConfig.h"
#include "meta/config/UIConfig.h"
#include <engine/serialization/TypeRegistry.h>
#include "meta/progress/AvatarsData.h"

namespace Vantu::Configs {

void RegisterMetaConfigTypes() {
    TypeRegistry::RegisterAsset<AdsConfig>("AdsConfig");
    TypeRegistry::RegisterAsset<AvatarsConfig>("AvatarsConfig");
    TypeRegistry::RegisterAsset<ChestsConfig>("ChestsConfig");
    TypeRegistry::RegisterAsset<HapticConfig>("HapticConfig");
    TypeRegistry::RegisterAsset<InvasionsConfig>("InvasionsConfig");
    TypeRegistry::RegisterAsset<LeaderboardConfig>("LeaderboardConfig");
    TypeRegistry::RegisterAsset<MetaConfig>("MetaConfig");
    TypeRegistry::RegisterAsset<PurchasesConfig>("PurchasesConfig");
    TypeRegistry::RegisterAsset<TiersConfig>("TiersConfig");
    TypeRegistry::RegisterAsset<UIConfig>("UIConfig");
    TypeRegistry::RegisterAsset<CastleLootingConfig>("CastleLootingConfig");
    TypeRegistry::RegisterAsset<CastlesConfig>("CastlesConfig");
    TypeRegistry::RegisterAsset<AvatarsData>("AvatarsData");
}

}  // namespace Vantu::Configs
