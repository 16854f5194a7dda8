/*
 * Shows the object when both location types are equal; one left at None matches only None.
 */
#include "battle/skins/LevelSkinsObject.h"

#include <engine/core/GameObject.h>

namespace Vantu {

void LevelSkinsObject::ApplySkin(const LocationSettings& locationSettings) {
    gameObject()->SetActive(locationSettings.LocationType == LocationType);
}

}  // namespace Vantu
