/*
 * Gives the season's config, its chapters and its mission kinds the names under which the engine's
 * type registry knows them, in one function that holds no state.
 */
#include "meta/progress/SeasonAssetTypes.h"

#include "meta/progress/CardMissions.h"
#include "meta/progress/CounterMissions.h"
#include "meta/progress/PreludeSeasonChapter.h"
#include "meta/progress/PreludeSeasonConfig.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::PreludeSeason {

void RegisterSeasonAssetTypes() {
    // The string is separate from the C++ name: renaming a class leaves files that carry the old
    // string valid, changing the string does not. A new mission kind needs its own line here.
    TypeRegistry::RegisterAsset<PreludeSeasonConfig>("PreludeSeasonConfig");
    TypeRegistry::RegisterAsset<PreludeSeasonChapter>("PreludeSeasonChapter");
    TypeRegistry::RegisterAsset<FightPlayers>("FightPlayers");
    TypeRegistry::RegisterAsset<KillEnemies>("KillEnemies");
    TypeRegistry::RegisterAsset<OpenCardPacks>("OpenCardPacks");
    TypeRegistry::RegisterAsset<ReachCastle>("ReachCastle");
    TypeRegistry::RegisterAsset<SpendCoinsForUpgrade>("SpendCoinsForUpgrade");
    TypeRegistry::RegisterAsset<StealBricks>("StealBricks");
    TypeRegistry::RegisterAsset<StealCoins>("StealCoins");
    TypeRegistry::RegisterAsset<UpgradeCard>("UpgradeCard");
    TypeRegistry::RegisterAsset<EquipCard>("EquipCard");
    TypeRegistry::RegisterAsset<ReachUnit>("ReachUnit");
    TypeRegistry::RegisterAsset<SetupUserProfile>("SetupUserProfile");
}

}  // namespace Vantu::PreludeSeason
