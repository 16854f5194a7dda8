#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/physics/PhysicsEnums.h>

#include <optional>

struct PhysicsBodyState;

/// A body the physics step moves. It takes part while enabled and active in
/// hierarchy, with the solid colliders on its object and below it (up to
/// another rigid body) as one compound shape; without a solid collider it
/// still falls and keeps its velocity but touches nothing.
///
/// Dynamic bodies are moved by the step, which writes their pose back to
/// the transform; a transform write by code teleports them. Kinematic bodies
/// follow their transforms (the step derives their velocity from the move)
/// and are never pushed. MovePosition/MoveRotation take effect at the next
/// step. Switching isKinematic drops the body's contacts without exit
/// callbacks. Angular velocity is in radians per second.
class Rigidbody : public Behaviour {
public:
    float mass() const { return _mass; }
    /// Values at or below 0 are logged and ignored.
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    CollisionDetectionMode collisionDetectionMode() const { return _collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    /// The pose of the body (its transform's world pose).
    Vector3 position() const;
    /// Teleports the body (and its transform) at once.
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);

    /// Moves the body to `position` at the next step (a kinematic body gets
    /// the velocity of that move for its contacts).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    /// Ignored on kinematic bodies and while the body takes no part in physics.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// A registered body hands the changed settings to the physics world.
    void SettingsChanged();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    CollisionDetectionMode _collisionDetectionMode = CollisionDetectionMode::Discrete;
    // Kept while the body takes no part in physics; handed over when it does.
    Vector3 _velocity;
    Vector3 _angularVelocity;
    std::optional<Vector3> _movePosition;
    std::optional<Quaternion> _moveRotation;
    PhysicsBodyState* _state = nullptr;  // set while registered with the physics world
};
