#pragma once
#include "battle/flow/JourneyCameraStep.h"
#include "core/entity/Entity.h"
#include "core/services/tweens/Tween.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class VirtualCameraBase;

namespace Vantu::Flow {

/// The camera of a journey mission: instead of following the front line it
/// glides from one fixed viewpoint of the route to the next as the stages
/// are cleared. It waits at the start viewpoint until the game starts, then
/// goes to viewpoint 0. It moves its own object, so the virtual camera on
/// that object shows each viewpoint; its priority in the scene puts it over
/// the battle's game camera and under the end-of-battle cameras.
class JourneyModeCamera : public Entity {
public:
    /// The journey camera of the loaded scene; null outside a journey.
    static JourneyModeCamera* Instance();

    /// Glides over the transition time to the viewpoint at `cameraIndex`,
    /// clamped to the route, from wherever the camera is now.
    void CameraTransition(int cameraIndex);
    /// The glide, immediate or over the transition time; it replaces a glide
    /// still running.
    void Transition(int cameraIndex, bool immediate);

    const std::vector<Ref<JourneyCameraStep>>& CameraSteps() const { return _cameraSteps; }
    /// The step the last glide went to; -1 before the first.
    int CurrentStep() const { return _currentStep; }
    /// The virtual camera on this object; null without one.
    VirtualCameraBase* VirtualCamera() const { return _camera.Get(); }

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnStartGame(bool initial);

    Ref<JourneyCameraStep> _startCameraStep;
    std::vector<Ref<JourneyCameraStep>> _cameraSteps;
    /// Seconds.
    float _transitionTime = 1.0f;
    Ref<::VirtualCameraBase> _camera;
    TweenPtr _transition;
    int _currentStep = -1;
};

}  // namespace Vantu::Flow
