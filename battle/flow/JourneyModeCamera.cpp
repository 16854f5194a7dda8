/*
 * Moves the journey camera's object between the viewpoints of its route with a single replaceable
 * tween. Start places it at the start step, the start-game event sends it to step 0, and later
 * calls to CameraTransition carry it on. A static slot gives other code access to the current
 * camera.
 */
#include "battle/flow/JourneyModeCamera.h"

#include "core/events/ServicesEvents.h"
#include "core/services/tweens/Ease.h"
#include "core/services/tweens/TweenExtensions.h"

#include <engine/cameras/VirtualCameraBase.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Flow {

namespace {

StaticSlot<Ref<JourneyModeCamera>> g_instance("JourneyModeCamera.instance");

}  // namespace

VANTU_DEFINE_FIELDS(JourneyModeCamera, Entity, _startCameraStep, _cameraSteps, _transitionTime)

JourneyModeCamera* JourneyModeCamera::Instance() { return g_instance->Get(); }

void JourneyModeCamera::Awake() {
    Entity::Awake();
    g_instance = Ref<JourneyModeCamera>(this);
    _camera = GetComponent<::VirtualCameraBase>();
}

void JourneyModeCamera::Start() {
    Entity::Start();
    // Without a start step the camera stays where the scene put it.
    if (JourneyCameraStep* start = _startCameraStep.Get()) {
        transform()->SetPositionAndRotation(start->Position(), start->Rotation());
    }
}

void JourneyModeCamera::OnEnable() {
    Entity::OnEnable();
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame + HANDLER(this, JourneyModeCamera::OnStartGame);
}

void JourneyModeCamera::OnDisable() {
    Unsubscribe();
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame - HANDLER(this, JourneyModeCamera::OnStartGame);
    Entity::OnDisable();
}

void JourneyModeCamera::OnDestroy() {
    // The tween holds a plain pointer to this object's transform, so it must be stopped before the
    // object goes.
    if (_transition != nullptr) _transition->Stop();
    // Clears the slot only if it still points here, so a newer camera that has taken it over is
    // kept.
    if (g_instance->Get() == this) g_instance = Ref<JourneyModeCamera>();
    Entity::OnDestroy();
}

void JourneyModeCamera::OnStartGame(bool initial) {
    (void)initial;
    Transition(0, false);
}

void JourneyModeCamera::CameraTransition(int cameraIndex) { Transition(cameraIndex, false); }

void JourneyModeCamera::Transition(int cameraIndex, bool immediate) {
    if (_cameraSteps.empty()) return;
    const int last = static_cast<int>(_cameraSteps.size()) - 1;
    // With three steps, index 5 goes to step 2 and -1 to step 0.
    const int index = std::clamp(cameraIndex, 0, last);
    const JourneyCameraStep* step = _cameraSteps[static_cast<std::size_t>(index)].Get();
    if (step == nullptr) return;
    // Changes when the glide begins, not when it arrives. An empty step returns earlier and leaves
    // both this value and a running glide alone.
    _currentStep = index;
    // Taken from the current pose, so a glide that interrupts another continues from where the
    // camera is without a jump.
    const Vector3 startPosition = transform()->position();
    const Quaternion startRotation = transform()->rotation();
    const Vector3 targetPosition = step->Position();
    const Quaternion targetRotation = step->Rotation();
    if (_transition != nullptr) _transition->Stop();
    Transform* moved = transform();
    _transition = TweenExtensions::TweenTo01(this, immediate ? 0.0f : _transitionTime, [=](float t) {
                      const float k = Mathf::Clamp01(t);
                      moved->SetPositionAndRotation(startPosition + (targetPosition - startPosition) * k,
                                                    Quaternion::Lerp(startRotation, targetRotation, t));
                  })->SetEase(Ease::InOutQuad);
}

}  // namespace Vantu::Flow
