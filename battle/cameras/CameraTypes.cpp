/*
 * Ties each battle camera component class to the name the type registry knows it by; a new camera
 * component needs its own line here to be found by name.
 */
#include "battle/cameras/CameraTypes.h"

#include "battle/cameras/AdaptiveCameraFOV.h"
#include "battle/cameras/GameCameras.h"
#include "battle/cameras/MainCamera.h"
#include "battle/cameras/TowerCameraTrigger.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterCameraTypes() {
    TypeRegistry::RegisterComponent<GameCameras>("GameCameras");
    TypeRegistry::RegisterComponent<TowerCameraTrigger>("TowerCameraTrigger");
    TypeRegistry::RegisterComponent<AdaptiveCameraFOV>("AdaptiveCameraFOV");
    TypeRegistry::RegisterComponent<MainCamera>("MainCamera");
}

}  // namespace Vantu
