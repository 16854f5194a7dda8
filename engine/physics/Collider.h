#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/Bounds.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>

#include <vector>

class Rigidbody;
struct PhysicsColliderState;

/// The geometry of a collider in its shape frame (origin at the collider's
/// scaled centre, axes of its object's rotation), already scaled by the
/// object's lossy scale. What the physics world builds its shapes from and
/// what ClosestPoint and bounds are computed on.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 halfExtents;       // box
    float radius = 0.0f;       // sphere, capsule
    float halfSegment = 0.0f;  // capsule: half the distance between the centres of its caps
    int axis = 1;              // capsule: 0 X, 1 Y, 2 Z
    // mesh: vertices in the object's space, to be multiplied by `scale`
    const std::vector<Vector3>* vertices = nullptr;
    const std::vector<int>* triangles = nullptr;
    bool convex = false;
    Vector3 scale = Vector3::one();
};

/// Base of the colliders. A collider takes part in physics while it is
/// enabled and its object is active in hierarchy. It belongs to the nearest
/// rigid body on its object or above it (attachedRigidbody); without one it
/// is static. The solid colliders of a body form one compound shape that
/// moves with the body; a trigger collider keeps its own collision object
/// and follows its transform, still counting as attached for contacts.
///
/// Contacts reach OnCollisionEnter/Stay/Exit and OnTriggerEnter/Exit of the
/// behaviours of the collider's object and of its rigid body's object (see
/// PhysicsContacts). Disabling, deactivating or destroying a collider drops
/// its contacts without exit callbacks.
///
/// Layers: queries and contact callbacks use each collider's own layer; the
/// simulation filters a body's compound by the layer of the body's object.
/// The solid colliders of one body touching one other collider share that
/// pair's contact points (at most four), as Bullet keeps them per pair.
/// Which body a collider belongs to is settled when either is enabled:
/// reparenting under another body takes effect at the next enable.
class Collider : public Behaviour {
public:
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value);

    /// The world-space box around the collider; empty, at the object's
    /// position, while the collider is disabled or inactive.
    Bounds bounds() const;
    /// The point of the collider nearest to `position`; the position itself
    /// when it is inside. Computed from the transform as it stands now.
    Vector3 ClosestPoint(const Vector3& position) const;
    /// The same as if the collider's object stood at `position` and `rotation`.
    Vector3 ClosestPointAt(const Vector3& point, const Vector3& position, const Quaternion& rotation) const;

    /// The rigid body this collider belongs to while it takes part in
    /// physics; otherwise the nearest enabled one on its object or above.
    Rigidbody* attachedRigidbody() const;

    /// The geometry for the object's current lossy scale.
    virtual ColliderShape Shape(const Vector3& scale) const = 0;
    /// The centre in the object's local space (meshes have none).
    virtual Vector3 localCenter() const { return Vector3::zero(); }

    /// A component that game code looked up on this collider's object and
    /// keeps here, so that mapping query results to it costs no search.
    /// The engine never reads it; it answers null once that component is
    /// destroyed. Only one kind of lookup may use the slot.
    Component* rememberedComponent() const {
        return _remembered != nullptr && Object::Find(_rememberedId) == _remembered ? _remembered : nullptr;
    }
    void RememberComponent(Component* component) {
        _remembered = component;
        _rememberedId = component != nullptr ? component->GetInstanceID() : 0;
    }

    /// A number game code gives colliders so that an overlap may leave a
    /// whole group out (say, one side of a battle) without visiting its
    /// members; 0, the default, is no group.
    int queryGroup() const { return _queryGroup; }
    void SetQueryGroup(int group);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Subclasses call this after a change of their dimensions or centre.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Physics;  // queries fetch the remembered component ahead of the caller's use

    bool _isTrigger = false;
    int _queryGroup = 0;
    PhysicsColliderState* _state = nullptr;  // set while registered with the physics world
    // The id tells a live component from one freed meanwhile (whose address may be reused).
    Component* _remembered = nullptr;
    InstanceId _rememberedId = 0;
};

/// Geometry shared by the colliders and the queries (pure math).
namespace ColliderGeometry {
/// The origin of a collider's shape frame for an object pose (the frame's
/// rotation is the object's).
Vector3 ShapeOrigin(const Collider& collider, const Vector3& position, const Quaternion& rotation, const Vector3& scale);
/// Nearest point of the shape to `local` (in the shape frame); `local` itself when inside.
Vector3 ClosestPointLocal(const ColliderShape& shape, const Vector3& local);
/// The world box of the shape placed at origin/rotation.
Bounds WorldBounds(const ColliderShape& shape, const Vector3& origin, const Quaternion& rotation);
}  // namespace ColliderGeometry
