/*
 * Switches one bone between being held in place and moving freely under physics. Init records the
 * bone's local pose and parent and leaves it held; EnablePhysics lets it loose, and ResetTransform
 * restores what Init recorded, so Init has to come first. A bone without a rigidbody still has its
 * collider switched.
 */
#include "entities/units/RagdollBone.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Random.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Rigidbody.h>

namespace Vantu::Entities {

namespace {
constexpr float VELOCITY_FACTOR_MIN = 0.85f;
constexpr float VELOCITY_FACTOR_MAX = 1.15f;
}  // namespace

void RagdollBone::Init(MortalEntity* mortalEntity) {
    CharacterPart::Init(mortalEntity);
    _rigidbody = GetComponent<::Rigidbody>();
    OriginalPosition = transform()->localPosition();
    OriginalRotation = transform()->localRotation();
    _parent = transform()->parent();
    DisablePhysics();
}

void RagdollBone::EnablePhysics() {
    if (::Collider* collider = Collider()) collider->SetEnabled(true);
    ::Rigidbody* body = _rigidbody.Get();
    if (body == nullptr) return;
    body->SetIsKinematic(false);
    // One random value blends all three axes, so the velocity lies on the line between the two
    // vectors: (0,2,0) and (2,4,0) at 0.5 give (1,3,0). The spin draws its own value.
    body->SetVelocity(Vector3::LerpUnclamped(_initialForceMin, _initialForceMax, Random::value()));
    body->SetAngularVelocity(Vector3::LerpUnclamped(_initialTorqueMin, _initialTorqueMax, Random::value()));
    if (_unparentWhenActivated) transform()->SetParent(nullptr, true);
}

void RagdollBone::DisablePhysics() {
    if (::Collider* collider = Collider()) collider->SetEnabled(false);
    Freeze();
}

// Unlike DisablePhysics, this leaves the collider as it is.
void RagdollBone::Freeze() {
    if (::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(true);
}

void RagdollBone::ResetTransform() {
    // The parent goes back first because the recorded pose is local to it; EnablePhysics may have
    // detached the bone.
    transform()->SetParent(_parent.Get(), false);
    transform()->SetLocalPosition(OriginalPosition);
    transform()->SetLocalRotation(OriginalRotation);
}

void RagdollBone::SetBoneVelocity(Vector3 force) {
    if (::Rigidbody* body = _rigidbody.Get())
        body->AddForce(force * Random::Range(VELOCITY_FACTOR_MIN, VELOCITY_FACTOR_MAX), ForceMode::VelocityChange);
}

void RagdollBone::SetPhysicState(bool on) {
    if (on) {
        EnablePhysics();
    } else {
        DisablePhysics();
    }
}

void RagdollBone::ResetBone() {
    gameObject()->SetActive(false);
    Freeze();
    ResetTransform();
    gameObject()->SetActive(true);
}

}  // namespace Vantu::Entities
