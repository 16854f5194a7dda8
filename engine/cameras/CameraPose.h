#pragma once
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

/// The lens of a virtual camera: what the rendering camera takes over while
/// the virtual camera is shown. Serialized keys "fieldOfView" (60, vertical
/// degrees) and "orthographicSize" (5).
struct CameraLens {
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    VANTU_RECORD(fieldOfView, orthographicSize)
};

/// Where a virtual camera puts the rendering camera, and with what lens.
struct CameraPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    CameraLens lens;

    /// From `from` at t = 0 to `to` at t = 1 (t clamped): positions and lens
    /// values linearly, rotations by slerp.
    static CameraPose Lerp(const CameraPose& from, const CameraPose& to, float t);
};
