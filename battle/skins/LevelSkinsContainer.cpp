/*
 * Pushes the current location's settings once, at Start, into the scenery below, and leaves it
 * untouched without a locations service.
 */
#include "battle/skins/LevelSkinsContainer.h"

#include "battle/skins/LevelSkinsObject.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"

#include <engine/core/GameObject.h>

namespace Vantu {

void LevelSkinsContainer::Start() {
    ILocationsService* locations = Services::Locations();
    if (locations == nullptr) return;
    // LevelSkinsObject defines no Start of its own, so inactive ones must be found here too.
    for (LevelSkinsObject* skin : gameObject()->GetComponentsInChildren<LevelSkinsObject>(true)) {
        skin->ApplySkin(locations->GetCurrentLocationSettings());
    }
}

}  // namespace Vantu
