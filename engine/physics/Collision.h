#pragma once
#include <engine/math/Vector3.h>

#include <vector>

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point of a contact, seen from the receiving collider: `normal` points
/// from the other collider towards this one; `separation` is negative while
/// the two overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.0f;
};

/// What OnCollisionEnter/Stay/Exit receive, seen from the receiving side:
/// the other collider, its rigid body and object, the contact points of this
/// step (none on exit) and the other's velocity relative to this one's,
/// taken before the step resolved the contact. Valid only during the call.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity;

    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    /// Null-safe accessor: a default point when out of range.
    ContactPoint GetContact(int index) const;
};
