#pragma once
#include <engine/cameras/CameraPose.h>
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

#include <cstdint>
#include <vector>

/// A viewpoint of the camera rig: something a `CameraBrain` can show. Each
/// computes its pose once a frame in the cameras phase; the brain shows the
/// enabled one of highest priority (a tie goes to the one enabled or raised
/// last). A camera a `MixingCamera` lists is driven by that mixer and never
/// goes live on its own.
///
/// Serialized field: "priority" (10).
class VirtualCameraBase : public Behaviour {
public:
    VirtualCameraBase() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }

    int priority() const { return _priority; }
    /// A raise counts as the latest activation, so it wins a tie.
    void SetPriority(int priority);

    /// The pose computed this frame (the last one computed, between frames).
    const CameraPose& pose() const { return _pose; }
    /// Computes this frame's pose unless it already has; `aspect` is the
    /// rendering camera's pixel width over height.
    void UpdatePose(float aspect);

    /// The mixer that drives this camera, or null.
    VirtualCameraBase* mixer() const { return _mixer.Get(); }
    /// Order of the last enable or priority raise; the later wins a tie.
    std::uint64_t activationStamp() const { return _activationStamp; }

    /// The enabled virtual cameras, in the order they were enabled.
    static std::vector<VirtualCameraBase*> enabledCameras();

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "VirtualCameraBase"; }

protected:
    /// This frame's pose; `deltaTime` is the scaled frame time. The base
    /// shows its transform as placed.
    virtual CameraPose ComputePose(float aspect, float deltaTime);
    /// The pose of the transform as placed, with `lens`.
    CameraPose PlacedPose(const CameraLens& lens) const;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MixingCamera;

    int _priority = 10;
    CameraPose _pose;
    int _poseFrame = -1;
    std::uint64_t _activationStamp = 0;
    Ref<VirtualCameraBase> _mixer;
};
