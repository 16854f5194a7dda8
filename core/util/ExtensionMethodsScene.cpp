// Transform, layer and curve operations of ExtensionMethods.
#include "core/util/ExtensionMethods.h"

#include <engine/navigation/NavMesh.h>
#include <engine/physics/ConfigurableJoint.h>

Transform* ExtensionMethods::ResetLocal(Transform* transform) {
    transform->SetLocalPosition(Vector3::zero());
    transform->SetLocalRotation(Quaternion::identity());
    transform->SetLocalScale(Vector3::one());
    return transform;
}

Transform* ExtensionMethods::Reset(Transform* transform) {
    transform->SetPosition(Vector3::zero());
    transform->SetRotation(Quaternion::identity());
    transform->SetLocalScale(Vector3::one());
    return transform;
}

int ExtensionMethods::ToLayer(LayerMask mask) {
    // A mask with bit 31 set reads as negative and names no layer.
    int bits = mask.value;
    int layer = -1;
    while (bits > 0) {
        bits >>= 1;
        ++layer;
    }
    return layer;
}

bool ExtensionMethods::IsInLayerMask(LayerMask mask, const GameObject* gameObject) {
    unsigned bit = 1u << static_cast<unsigned>(gameObject->layer());
    return (static_cast<unsigned>(mask.value) & bit) != 0;
}

bool ExtensionMethods::IsConstantCurve(const AnimationCurve& curve) {
    const auto& keys = curve.keys();
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        if (keys[i].value != keys[i + 1].value) return false;
    }
    return true;
}

bool ExtensionMethods::CalculatePath(Vector3 start, Vector3 end, const NavMeshQueryFilter& filter, NavMeshPath& path) {
    return NavMesh::CalculatePath(start, end, filter, path);
}

void ExtensionMethods::SetTargetRotation(ConfigurableJoint* joint, Quaternion targetRotation, Quaternion startRotation,
                                         bool worldSpace) {
    const Vector3 right = joint->axis;
    const Vector3 forward = Vector3::Cross(joint->axis, joint->secondaryAxis).normalized();
    const Vector3 up = Vector3::Cross(forward, right).normalized();
    const Quaternion frame = Quaternion::LookRotation(forward, up);
    Quaternion result = Quaternion::Inverse(frame);
    if (worldSpace) {
        result = result * startRotation * Quaternion::Inverse(targetRotation);
    } else {
        result = result * Quaternion::Inverse(targetRotation) * startRotation;
    }
    joint->targetRotation = result * frame;
}
