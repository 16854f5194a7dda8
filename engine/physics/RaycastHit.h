#pragma once
#include <engine/math/Vector3.h>

class Collider;
class Rigidbody;
class Transform;

/// One hit of a ray or sphere cast. `distance` is measured along the cast
/// from its origin; for a sphere cast it is how far the sphere's centre
/// travelled before touching.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    /// The collider's attached rigid body, or null.
    Rigidbody* rigidbody() const;
    /// The collider's transform, or null without a hit.
    Transform* transform() const;
};
