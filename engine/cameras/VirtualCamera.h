#pragma once
#include <engine/cameras/VirtualCameraBase.h>
#include <engine/core/Transform.h>

/// A virtual camera with a body and an aim.
///
/// Body: with a follow target the camera sits at the target's position plus
/// `followOffset` turned by the camera's placed rotation, `cameraDistance`
/// back along its placed forward. A follow target that carries a
/// `CameraTargetGroup` is framed: the distance grows to what frames the whole
/// group (and the offset) at the lens's view angle, or at
/// `framingMinFieldOfView` when the lens is narrower. Without a follow target
/// the camera sits where its transform is.
/// Aim: with a look-at target the camera turns towards it; else it keeps its
/// placed rotation. A `CameraNoise` on the object then shakes the pose.
/// The transform itself is never moved: code that moves it (a glide between
/// viewpoints) moves the untargeted camera.
///
/// Serialized fields (beside the priority): "follow", "lookAt" (Transform
/// references, optional), "followOffset" ([0, 0, 0]), "cameraDistance" (10),
/// "framingMinFieldOfView" (3), "lens" ({"fieldOfView": 60, "orthographicSize": 5}).
class VirtualCamera : public VirtualCameraBase {
public:
    Transform* follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow = target; }
    Transform* lookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target) { _lookAt = target; }

    const Vector3& followOffset() const { return _followOffset; }
    void SetFollowOffset(const Vector3& offset) { _followOffset = offset; }
    float cameraDistance() const { return _cameraDistance; }
    void SetCameraDistance(float distance) { _cameraDistance = distance; }
    float framingMinFieldOfView() const { return _framingMinFieldOfView; }
    void SetFramingMinFieldOfView(float degrees) { _framingMinFieldOfView = degrees; }

    const CameraLens& lens() const { return _lens; }
    CameraLens& lens() { return _lens; }
    void SetLens(const CameraLens& lens) { _lens = lens; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "VirtualCamera"; }

protected:
    CameraPose ComputePose(float aspect, float deltaTime) override;

private:
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    Vector3 _followOffset;
    float _cameraDistance = 10.0f;
    float _framingMinFieldOfView = 3.0f;
    CameraLens _lens;
};
