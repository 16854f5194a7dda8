#pragma once

namespace Vantu {

/// Registers the battle cameras' scene components (GameCameras,
/// TowerCameraTrigger, AdaptiveCameraFOV, MainCamera). Safe to call again.
void RegisterCameraTypes();

}  // namespace Vantu
