#pragma once
#include "entities/units/CharacterPart.h"

#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldVisitor.h>

class Rigidbody;
class Transform;

namespace Vantu::Entities {

/// One physical bone of a character's ragdoll: frozen while the unit lives,
/// thrown with a random push from its template's ranges when it dies, and
/// put back in its place for the next use.
class RagdollBone : public CharacterPart {
public:
    void Init(MortalEntity* mortalEntity) override;

    virtual void EnablePhysics();
    virtual void DisablePhysics();
    virtual void ResetTransform();
    virtual void Freeze();
    /// Adds force × a random 0.85..1.15 as an immediate velocity change.
    virtual void SetBoneVelocity(Vector3 force);
    void SetPhysicState(bool on);
    /// Back in its place, frozen, re-activated.
    void ResetBone();

    ::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    Vector3 OriginalPosition;
    Quaternion OriginalRotation;

    VANTU_FIELDS(CharacterPart, _initialForceMax, _initialForceMin, _initialTorqueMax, _initialTorqueMin,
                 _unparentWhenActivated)

private:
    Vector3 _initialForceMax;
    Vector3 _initialForceMin;
    Vector3 _initialTorqueMax;
    Vector3 _initialTorqueMin;
    bool _unparentWhenActivated = false;
    Ref<::Rigidbody> _rigidbody;
    Ref<Transform> _parent;
};

}  // namespace Vantu::Entities
