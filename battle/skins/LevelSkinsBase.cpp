/*
 * Asks for the locations service on each call; the pointer refers to the object the service
 * returns, not to a copy.
 */
#include "battle/skins/LevelSkinsBase.h"

#include "core/app/ILocationsService.h"
#include "core/app/Services.h"

namespace Vantu {

const LocationSettings* LevelSkinsBase::CurrentSettings() {
    ILocationsService* locations = Services::Locations();
    return locations != nullptr ? &locations->GetCurrentLocationSettings() : nullptr;
}

}  // namespace Vantu
