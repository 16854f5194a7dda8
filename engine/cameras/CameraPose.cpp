/*
 * Blends two camera poses by one shared factor. It is clamped once up front, so the unclamped
 * helpers cannot overshoot: t = 1.2 gives the end pose.
 */
#include <engine/cameras/CameraPose.h>

#include <engine/math/Mathf.h>

CameraPose CameraPose::Lerp(const CameraPose& from, const CameraPose& to, float t) {
    t = Mathf::Clamp01(t);
    CameraPose pose;
    pose.position = Vector3::LerpUnclamped(from.position, to.position, t);
    pose.rotation = Quaternion::Slerp(from.rotation, to.rotation, t);
    pose.lens.fieldOfView = Mathf::LerpUnclamped(from.lens.fieldOfView, to.lens.fieldOfView, t);
    pose.lens.orthographicSize = Mathf::LerpUnclamped(from.lens.orthographicSize, to.lens.orthographicSize, t);
    return pose;
}
