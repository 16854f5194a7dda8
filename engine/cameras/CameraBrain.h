#pragma once
#include <engine/cameras/CameraPose.h>
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

class VirtualCameraBase;

/// Drives the `Camera` on its object from the virtual cameras. Every frame,
/// in the cameras phase (after LateUpdate, before anything is drawn), it
/// takes the enabled virtual camera of highest priority that no mixer
/// drives (a tie: the one enabled or raised last) and writes its pose to
/// the camera: position, rotation, field of view and orthographic size
/// (the projection kind stays the camera's). When the live camera changes
/// the brain blends from what it showed to the new camera over
/// `defaultBlendTime` seconds of real time, eased in and out, so a slowed
/// or paused game still finishes its blends; a blend of 0 cuts. The first
/// camera it ever shows is cut to. With no virtual camera the camera is
/// left as it is.
///
/// Serialized field: "defaultBlendTime" (1 second).
class CameraBrain : public Behaviour {
public:
    CameraBrain() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }

    float defaultBlendTime() const { return _defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) { _defaultBlendTime = seconds; }

    /// The live virtual camera, or null.
    VirtualCameraBase* activeCamera() const;
    bool isBlending() const { return _blending; }
    /// What was last written to the camera.
    const CameraPose& outputPose() const { return _output; }

    /// Picks the live camera and writes the pose (the frame pass calls it).
    void ManualUpdate();

    /// The enabled brains in the order they were enabled.
    static std::vector<CameraBrain*> enabledBrains();

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "CameraBrain"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VirtualCameraBase* PickLive() const;

    float _defaultBlendTime = 1.0f;
    Ref<VirtualCameraBase> _active;
    Ref<VirtualCameraBase> _blendFromCamera;
    CameraPose _blendFrom;
    CameraPose _output;
    bool _blending = false;
    bool _shownAny = false;
    float _blendElapsed = 0.0f;
};
