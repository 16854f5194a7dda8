/*
 * Registers the config classes of the meta game with the type registry, all of them as assets. No
 * JSON record is registered here, so the remote reader's record classes depend on the core or
 * battle registration. The ads, haptic, tiers, UI and castles configs use the same names as in the
 * core registration, so a changed name has to be changed in both.
 */
#include "core/config/meta/MetaConfigTypes.h"

#include "core/config/meta/AdsConfig.h"
#include "core/config/meta/AvatarsConfig.h"
#include "core/config/meta/CastleLootingConfig.h"
#include "core/config/meta/CastlesConfig.h"
#include "core/config/meta/ChestsConfig.h"
#include "core/config/meta/HapticConfig.h"
#include "core/config/meta/InvasionsConfig.h"
#include "core/config/meta/LeaderboardConfig.h"
#include "core/config/meta/MetaConfig.h"
#include "core/config/meta/PurchasesConfig.h"
#include "core/config/meta/TiersConfig.h"
#include "core/config/meta/UIConfig.h"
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
    // TiersConfig and UIConfig are written without ::, so a class of the same name added to
    // Vantu::Configs would be chosen instead.
    TypeRegistry::RegisterAsset<TiersConfig>("TiersConfig");
    TypeRegistry::RegisterAsset<UIConfig>("UIConfig");
    TypeRegistry::RegisterAsset<CastleLootingConfig>("CastleLootingConfig");
    TypeRegistry::RegisterAsset<CastlesConfig>("CastlesConfig");
    TypeRegistry::RegisterAsset<AvatarsData>("AvatarsData");
}

}  // namespace Vantu::Configs
