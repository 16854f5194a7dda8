/*
 * Publishes the battle's rendering camera and blend time in one static slot, which the static
 * getters read without needing an instance. Awake fills the slot, and Start stacks the UI camera
 * on top if both cameras are available.
 */
#include "battle/cameras/MainCamera.h"

#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"

#include <engine/cameras/CameraBrain.h>
#include <engine/cameras/CameraStack.h>
#include <engine/core/Ref.h>
#include <engine/core/StaticSlot.h>
#include <engine/render/Camera.h>

namespace Vantu {

namespace {

struct Published {
    Ref<::Camera> camera;
    float transitionDelay = 0.0f;
};

Published& ThePublished() {
    static StaticSlot<Published> slot("MainCamera");
    return *slot;
}

}  // namespace

::Camera* MainCamera::Camera() { return ThePublished().camera.Get(); }

float MainCamera::CameraTransitionDelay() { return ThePublished().transitionDelay; }

void MainCamera::Awake() {
    Published& published = ThePublished();
    published.camera = GetComponent<::Camera>();
    // Without a brain on this object, the delay published earlier stays as it was.
    if (const CameraBrain* brain = GetComponent<CameraBrain>()) published.transitionDelay = brain->defaultBlendTime();
}

void MainCamera::Start() {
    ::Camera* camera = GetComponent<::Camera>();
    IUIController* ui = Services::UI();
    if (camera == nullptr || ui == nullptr) return;
    if (::Camera* overlay = ui->Camera()) AppendOverlayCamera(*camera, *overlay);
}

void MainCamera::OnDestroy() {
    Published& published = ThePublished();
    // The slot is cleared only if it still holds this object's camera, so a camera published since
    // then survives.
    if (published.camera.Raw() == GetComponent<::Camera>()) published.camera = nullptr;
}

}  // namespace Vantu
