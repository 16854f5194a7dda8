#pragma once
#include <engine/core/Component.h>
#include <engine/core/Ref.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>

class Rigidbody;

/// A joint's frame and its angular drive's target: `axis` (the joint's
/// right) and `secondaryAxis` span the frame in the object's local space,
/// and `targetRotation` is the rotation the drive aims for, relative to
/// that frame. The physics step does not link the bodies through it yet:
/// it holds what code sets, so ragdoll and rig code can compute and read
/// their targets.
class ConfigurableJoint : public Component {
public:
    Vector3 axis = Vector3::right();
    Vector3 secondaryAxis = Vector3::up();
    Quaternion targetRotation = Quaternion::identity();
    Ref<Rigidbody> connectedBody;

    void VisitFields(FieldVisitor& visitor) override;
};
