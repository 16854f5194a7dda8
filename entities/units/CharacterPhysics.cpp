// Character: the physics switch, the ground check and knock-back.
#include "entities/units/Character.h"

#include "entities/framework/EntityTimer.h"

#include <engine/core/GameObject.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Rigidbody.h>

namespace Vantu::Entities {

void Character::AwakePhysics() { Rigidbody = GetComponent<::Rigidbody>(); }

void Character::ResetPhysics() {
    SetPhysicState(false);
    // A pooled body keeps the velocity of its last life (a knock-back, a fall)
    // and would carry it into the next one once it is physical again.
    if (::Rigidbody* body = Rigidbody.Get()) {
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
    // Starting as grounded makes the first ground check after the delay use GROUNDED_THRESHOLD.
    _isGrounded = true;
    // The timer has no callback: FixedUpdateGround polls it and skips its check until it ends.
    // Emplacing again replaces the timer of an earlier life.
    _afterSpawnDelay.emplace(this, AFTER_SPAWN_DELAY, std::function<void()>{}, false);
}

void Character::SetPhysicState(bool state) {
    ::Rigidbody* body = Rigidbody.Get();
    if (body != nullptr) {
        // The mode is discrete while the kinematic flag flips; continuous detection comes back
        // last, and only for a physical body.
        body->SetCollisionDetectionMode(CollisionDetectionMode::Discrete);
        body->SetIsKinematic(!state);
    }
    if (::Collider* collider = GetCollider()) collider->SetEnabled(state);
    EndAllStartedInteractions();
    if (body != nullptr)
        body->SetCollisionDetectionMode(state ? CollisionDetectionMode::Continuous : CollisionDetectionMode::Discrete);
}

bool Character::IsPhysical() {
    ::Rigidbody* body = Rigidbody.Get();
    return body != nullptr && !body->isKinematic();
}

// Leaves the collider enabled, even if it was disabled before the call.
void Character::ResetCollider() {
    ::Collider* collider = GetCollider();
    if (collider == nullptr) return;
    collider->SetEnabled(false);
    collider->SetEnabled(true);
}

void Character::FixedUpdateGround() {
    ::Rigidbody* body = Rigidbody.Get();
    if (body == nullptr || !IsAlive()) return;
    if (_afterSpawnDelay && !_afterSpawnDelay->IsEnded()) return;
    // The threshold depends on the last state, and a speed strictly between minus and plus the
    // threshold counts as grounded. Faster falling or rising counts as airborne, and only then is
    // the fall height tested.
    const float threshold = _isGrounded ? GROUNDED_THRESHOLD : AIRBORNE_THRESHOLD;
    const float verticalSpeed = body->velocity().y;
    if (verticalSpeed < threshold) {
        _isGrounded = verticalSpeed > -threshold;
        if (_isGrounded) return;
    } else {
        _isGrounded = false;
    }
    if (body->position().y < FALL_DEATH_HEIGHT) Die();
}

void Character::ApplyInteractionVelocity(Vector3 velocity) {
    const float multiplier = GetInterationVelocityMultiplier();
    ::Rigidbody* body = Rigidbody.Get();
    if (body == nullptr) return;
    const Vector3 own = body->velocity();
    // Only the vertical speed goes to the body, which keeps its own x and z. The horizontal push
    // is held apart in InteractionVelocity and divided by mass, so twice the mass halves the push
    // but leaves the lift unchanged.
    body->SetVelocity(Vector3(own.x, velocity.y * KNOCK_BACK_VERTICAL_FACTOR * multiplier, own.z));
    InteractionVelocity = Vector3(velocity.x, 0.0f, velocity.z) / (body->mass() * KNOCK_BACK_MASS_FACTOR) * multiplier;
}

float Character::GetInterationVelocityMultiplier() { return 1.0f; }

void Character::UpdateInteractionVelocity() {
    const float fraction = _isGrounded ? KNOCK_BACK_DECAY_GROUNDED : KNOCK_BACK_DECAY_AIRBORNE;
    // Removes a fixed share of what is left at each call: with a fraction of 0.1, a push of 10
    // becomes 9, then 8.1.
    InteractionVelocity = Vector3::Lerp(InteractionVelocity, Vector3::zero(), fraction);
}

}  // namespace Vantu::Entities
