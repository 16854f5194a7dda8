#pragma once

/// Registers the camera rig for scenes and resources: the VirtualCamera,
/// MixingCamera, CameraNoise, CameraTargetGroup and CameraBrain components.
/// Idempotent.
void RegisterEngineCameraRigTypes();
