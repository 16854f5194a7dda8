/*
 * Raises or lowers a shot through its virtual camera's priority, by which the camera brain picks
 * the live shot, and tells how long the glide takes.
 */
#include "meta/castle/CastleShots.h"

#include <engine/cameras/CameraBrain.h>
#include <engine/cameras/VirtualCameraBase.h>
#include <engine/core/GameObject.h>
#include <engine/render/Camera.h>

namespace Vantu::BuildingMeta {
namespace {

constexpr float DEFAULT_BLEND_TIME = 0.5f;

}  // namespace

void SetShotPriority(GameObject* shot, int priority) {
    if (shot == nullptr) return;
    if (VirtualCameraBase* camera = shot->GetComponent<VirtualCameraBase>()) camera->SetPriority(priority);
}

float ShotBlendTime() {
    Camera* main = Camera::main();
    // Only the brain's default blend time is read, so it is the same for every shot.
    const CameraBrain* brain = main != nullptr ? main->GetComponent<CameraBrain>() : nullptr;
    return brain != nullptr ? brain->defaultBlendTime() : DEFAULT_BLEND_TIME;
}

}  // namespace Vantu::BuildingMeta
