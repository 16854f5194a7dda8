/*
 * Switches its own object on or off by upgrade tier. OnReset uses the host's tier, while the two
 * update methods take a type and need no host.
 */
#include "entities/skills/TierObjectContainer.h"

#include "core/managers/TiersManager.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(TierObjectContainer, MortalEntityPart, _objectTier, _useOnHigher)

bool TierObjectContainer::CanUseObject() {
    MortalEntity* host = GetMortalEntity();
    // A host without an army controller counts as not fitting, so a reset hides the object.
    if (host == nullptr || host->GetArmyController() == nullptr) return false;
    return FitsTier(Managers::TiersManager::GetUnitUpgradeTier(host));
}

void TierObjectContainer::OnReset() { gameObject()->SetActive(CanUseObject()); }

void TierObjectContainer::UpdateByEntityType(MortalEntityType type) {
    gameObject()->SetActive(FitsTier(Managers::TiersManager::GetUnitUpgradeTier(type, ArmyType::Player)));
}

void TierObjectContainer::UpdateLastSavedByEntityType(MortalEntityType type) {
    // Uses the last saved tier, which can differ from the current one read above.
    gameObject()->SetActive(FitsTier(Managers::TiersManager::GetUnitLastSavedUpgradeTier(type)));
}

}  // namespace Vantu::Entities
