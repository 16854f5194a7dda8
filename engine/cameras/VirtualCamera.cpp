/*
 * Builds the pose in stages, each working on what the one before left: the placed transform, the
 * followed position, the aim, then the noise. The aim is therefore taken from the position after
 * following, and the shake comes on top of the aimed rotation.
 */
#include <engine/cameras/VirtualCamera.h>

#include <engine/cameras/CameraNoise.h>
#include <engine/cameras/CameraTargetGroup.h>
#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace {
// Closer than this the aim keeps the placed rotation rather than spin.
constexpr float MIN_AIM_DISTANCE_SQR = 1e-6f;
}  // namespace

CameraPose VirtualCamera::ComputePose(float aspect, float deltaTime) {
    CameraPose pose = PlacedPose(_lens);
    const Quaternion placed = pose.rotation;
    if (Transform* target = _follow.Get()) {
        float distance = _cameraDistance;
        if (CameraTargetGroup* group = target->GetComponent<CameraTargetGroup>(); group != nullptr && !group->empty()) {
            group->UpdateTransform();
            // A lens of 2 degrees with a minimum of 3 is framed at 3; one of 60 stays at 60. Only
            // the distance uses this angle; the pose keeps its own lens.
            const float angle = std::max(_lens.fieldOfView, _framingMinFieldOfView);
            // The set distance is a lower bound: framing can push the camera back but never pull
            // it closer.
            distance = std::max(distance, group->FramingDistance(angle, aspect, _followOffset.magnitude()));
        }
        pose.position = target->position() + placed * _followOffset - (placed * Vector3::forward()) * distance;
    }
    if (Transform* target = _lookAt.Get()) {
        const Vector3 towards = target->position() - pose.position;
        // The limit is a squared length, so 1e-6 means 0.001 units.
        if (towards.sqrMagnitude() > MIN_AIM_DISTANCE_SQR) pose.rotation = Quaternion::LookRotation(towards, Vector3::up());
    }
    if (CameraNoise* noise = GetComponent<CameraNoise>(); noise != nullptr && noise->enabled()) {
        noise->Advance(deltaTime);
        noise->Apply(pose);
    }
    return pose;
}

void VirtualCamera::VisitFields(FieldVisitor& v) {
    VirtualCameraBase::VisitFields(v);
    Visit(v, "follow", _follow);
    Visit(v, "lookAt", _lookAt);
    Visit(v, "followOffset", _followOffset);
    Visit(v, "cameraDistance", _cameraDistance);
    Visit(v, "framingMinFieldOfView", _framingMinFieldOfView);
    Visit(v, "lens", _lens);
}
