/*
 * Enters the castle, invasion, shield, wallet, ads and version components in the type registry,
 * each under its bare class name. The namespace is not part of the name, so classes from
 * BuildingMeta, Entities and Vantu share one set of strings, and a new entry needs a string that
 * no other uses.
 */
#include "meta/MetaComponentTypes.h"

#include "meta/ads/AdsService.h"
#include "meta/castle/BuildHub.h"
#include "meta/castle/BuildPart.h"
#include "meta/castle/BuildingSequence.h"
#include "meta/castle/InvasionPresentationItem.h"
#include "meta/castle/InvasionPresentationsContainer.h"
#include "meta/castle/ShieldPresentationItem.h"
#include "meta/castle/ShieldPresentationsContainer.h"
#include "meta/economy/WalletService.h"
#include "meta/progress/SeasonAssetTypes.h"
#include "meta/progress/VersionService.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterMetaComponentTypes() {
    TypeRegistry::RegisterComponent<BuildingMeta::BuildingSequence>("BuildingSequence");
    TypeRegistry::RegisterComponent<BuildingMeta::BuildHub>("BuildHub");
    TypeRegistry::RegisterComponent<BuildingMeta::BuildPart>("BuildPart");
    TypeRegistry::RegisterComponent<Entities::InvasionPresentationItem>("InvasionPresentationItem");
    TypeRegistry::RegisterComponent<Entities::InvasionPresentationsContainer>("InvasionPresentationsContainer");
    TypeRegistry::RegisterComponent<Entities::ShieldPresentationItem>("ShieldPresentationItem");
    TypeRegistry::RegisterComponent<Entities::ShieldPresentationsContainer>("ShieldPresentationsContainer");
    // The season assets have a registration function of their own, so a new one belongs there and
    // not in this list.
    PreludeSeason::RegisterSeasonAssetTypes();
    TypeRegistry::RegisterComponent<WalletService>("WalletService");
    TypeRegistry::RegisterComponent<AdsService>("AdsService");
    TypeRegistry::RegisterComponent<VersionService>("VersionService");
}

}  // namespace Vantu
