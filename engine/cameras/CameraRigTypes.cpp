/*
 * Ties the type names used in serialized data to the camera rig's component classes.
 */
#include <engine/cameras/CameraRigTypes.h>

#include <engine/cameras/CameraBrain.h>
#include <engine/cameras/CameraNoise.h>
#include <engine/cameras/CameraTargetGroup.h>
#include <engine/cameras/MixingCamera.h>
#include <engine/cameras/VirtualCamera.h>
#include <engine/serialization/TypeRegistry.h>

void RegisterEngineCameraRigTypes() {
    // Registered so that references may name the base ({"type": "VirtualCameraBase"}).
    TypeRegistry::RegisterComponent<VirtualCameraBase>("VirtualCameraBase");
    // These strings are what saved scenes refer to, so renaming a class must leave its string
    // alone or existing data no longer finds the type.
    TypeRegistry::RegisterComponent<VirtualCamera>("VirtualCamera");
    TypeRegistry::RegisterComponent<MixingCamera>("MixingCamera");
    TypeRegistry::RegisterComponent<CameraNoise>("CameraNoise");
    TypeRegistry::RegisterComponent<CameraTargetGroup>("CameraTargetGroup");
    TypeRegistry::RegisterComponent<CameraBrain>("CameraBrain");
}
