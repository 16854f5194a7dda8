#include "entities/units/ObjectDestruction.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Random.h>
#include <engine/physics/Rigidbody.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ObjectDestruction, Behaviour, _original, _destroyed, _minForce, _maxForce)

namespace {

// Shorter random directions are too close to zero to be normalised.
constexpr float MIN_DIRECTION_LENGTH = 0.00001f;

}  // namespace

void ObjectDestruction::Awake() {
    _destroyedLocalPositions.clear();
    _destroyedLocalRotations.clear();
    for (const Ref<Rigidbody>& entry : _destroyed) {
        const Rigidbody* body = entry.Get();
        const Transform* piece = body != nullptr ? body->transform() : nullptr;
        _destroyedLocalPositions.push_back(piece != nullptr ? piece->localPosition() : Vector3::zero());
        _destroyedLocalRotations.push_back(piece != nullptr ? piece->localRotation() : Quaternion::identity());
    }
}

void ObjectDestruction::Destroy() {
    Show(true);
    for (const Ref<Rigidbody>& entry : _destroyed) {
        Rigidbody* body = entry.Get();
        if (body == nullptr) continue;
        Vector3 direction = Random::insideUnitSphere();
        direction = direction.magnitude() < MIN_DIRECTION_LENGTH ? Vector3::zero() : direction.normalized();
        const Vector3 fling = direction * Random::Range(_minForce, _maxForce);
        body->SetVelocity(fling);
        body->SetAngularVelocity(fling);
    }
}

void ObjectDestruction::ResetObject() {
    Show(false);
    // Poses are known from creation on; a reset before it has none to put back.
    const size_t recorded = std::min(_destroyed.size(), _destroyedLocalPositions.size());
    for (size_t i = 0; i < recorded; ++i) {
        Rigidbody* body = _destroyed[i].Get();
        if (body == nullptr) continue;
        Transform* piece = body->transform();
        piece->SetLocalPosition(_destroyedLocalPositions[i]);
        piece->SetLocalRotation(_destroyedLocalRotations[i]);
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
        // The engine's bodies take their inertia from their colliders and
        // never carry one changed by a fling, so there is none to clear.
    }
}

void ObjectDestruction::Show(bool destroyed) {
    _isDestroyed = destroyed;
    for (const Ref<GameObject>& piece : _original) {
        if (GameObject* object = piece.Get()) object->SetActive(!destroyed);
    }
    for (const Ref<Rigidbody>& entry : _destroyed) {
        if (Rigidbody* body = entry.Get()) body->gameObject()->SetActive(destroyed);
    }
}

}  // namespace Vantu::Entities
