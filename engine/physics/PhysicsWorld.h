#pragma once
#include <engine/core/Object.h>
#include <engine/math/Bounds.h>
#include <engine/math/Matrix4x4.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/physics/Collider.h>
#include <engine/physics/PhysicsEnums.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Engine use only: the Bullet world behind the physics components. Bullet
// types are only named here; their headers stay in the .cpp files.
class btBroadphaseInterface;
struct btBroadphaseProxy;
class btQuaternion;
class btTransform;
class btVector3;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btTriangleMesh;
class GameObject;
class Rigidbody;
class Transform;
struct PhysicsActor;

// The Bullet objects below are owned by unique_ptr; the states are only
// made and destroyed in the physics .cpp files, where the Bullet types are
// complete.

/// A registered collider: its Bullet shape and the world pose of its shape frame.
struct PhysicsColliderState {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's; watched while the collider is registered
    InstanceId id = 0;
    PhysicsActor* actor = nullptr;
    Rigidbody* body = nullptr;  // the attached body, if any
    // Boxes, spheres and capsules of one size share their shape (Bullet
    // never changes a shape it is given); meshes have their own.
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> meshData;
    std::size_t slot = 0;  // in the world's list of collider states
    ColliderShape geometry;
    Matrix4x4 lastMatrix;  // of the collider's transform when last pushed
    Vector3 scale = Vector3::one();
    Vector3 origin;
    Quaternion rotation;
    Bounds aabb;
    int childIndex = -1;  // in its body's compound; -1 for a lone collider
    int layer = 0;        // as the step last saw it
    int queryLayer = 0;   // the object's layer now, for queries (kept by LayerChanged)
    int queryGroup = 0;   // the collider's, kept by SetQueryGroup
    bool trigger = false;
    bool onBodyObject = false;  // a solid collider on its body's own object moves exactly with it
};

/// One Bullet collision object: a rigid body with the compound of its solid
/// colliders, or a lone collider (static, or a trigger that follows its transform).
struct PhysicsActor {
    Rigidbody* body = nullptr;
    Transform* transform = nullptr;  // body actors: the body's
    InstanceId bodyId = 0;              // the body this actor is or follows (0: none)
    PhysicsColliderState* lone = nullptr;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for body actors
    std::unique_ptr<btCompoundShape> compound;
    std::vector<PhysicsColliderState*> colliders;
    Matrix4x4 lastMatrix;  // body actors: of the body's transform
    int layer = 0;
    // The query group every collider of the actor has (0 when they differ or
    // have none): an overlap leaving that group out skips the actor whole,
    // without reading its colliders.
    int queryGroup = 0;
    bool trigger = false;
    bool dynamic = false;
    bool collides = true;
    bool inWorld = false;
    bool syncPending = false;  // already listed by the running sync
    std::uint64_t order = 0;   // registration order: the order actors are synced in
};

struct PhysicsBodyState {
    Rigidbody* body = nullptr;
    PhysicsActor* actor = nullptr;
    std::vector<PhysicsColliderState*> triggers;  // attached trigger colliders (lone actors)
    Vector3 velocityBeforeStep;                   // what contacts report as the body's velocity
    bool movePending = false;
    std::size_t slot = 0;  // in the world's list of body states
};

/// Conversions and shape building shared by the physics .cpp files.
namespace PhysicsBullet {
btVector3 ToBt(const Vector3& v);
Vector3 FromBt(const btVector3& v);
btQuaternion ToBt(const Quaternion& q);
Quaternion FromBt(const btQuaternion& q);
btTransform Pose(const Vector3& position, const Quaternion& rotation);
/// Builds the collider's Bullet shape from its geometry. A concave mesh on a
/// dynamic body becomes its convex hull: Bullet has no dynamic concave meshes.
void MakeShape(PhysicsColliderState& state, bool dynamicBody);
void DeleteShape(PhysicsColliderState& state);
/// Reads the collider's transform into the state; answers whether the scale
/// changed. A transform that is not finite is logged and leaves the pose as it was.
bool ReadPose(PhysicsColliderState& state);
bool FiniteMatrix(const Matrix4x4& m);
bool Finite(const Vector3& v);
/// The actor a broad-phase entry belongs to (null for an object that is not ours).
PhysicsActor* ActorOf(const btBroadphaseProxy* proxy);
/// Sets the actor's query group from its colliders' (after any change of
/// them) and marks its broad-phase entry with it (QueryGroupMark).
void RefreshQueryGroup(PhysicsActor& actor);
/// What an actor's broad-phase entry carries as its filter group, so that an
/// overlap can leave out a group from the entry alone: never 0 and always
/// odd, so Bullet's own group tests (continuous collision) still pass with
/// the all-ones masks every entry has. -1 for no group or one out of range.
int QueryGroupMark(int group);
}  // namespace PhysicsBullet

/// The physics of the one World: created on first use, stepped by a
/// Physics-phase system once per fixed step, torn down by the static-state
/// reset. Actors are kept in registration order; colliders and bodies are
/// known by instance id.
///
/// The transforms of registered colliders and bodies are watched: a change
/// of their world values (also through a parent) puts the transform's id on
/// a dirty list, and a sync pushes only what is on it, so the cost of the
/// sync before every query and step follows what moved, not the world's size.
class PhysicsWorld {
public:
    /// Null while there is none.
    static PhysicsWorld* instance();
    static PhysicsWorld& Get();

    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    /// Its geometry, trigger flag or scale changed.
    void RebuildCollider(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    /// Kinematic switch: the body's contacts are dropped.
    void BodyKindChanged(Rigidbody* body);
    /// A move of the body (MovePosition, MoveRotation) waits for the next step.
    void NoteMove(PhysicsBodyState& state);
    /// Mass, drag, gravity use, constraints or detection mode changed.
    void ApplyBodySettings(Rigidbody* body);
    void SetGravity(const Vector3& gravity);

    // The simulated state of a registered body.
    Vector3 GetVelocity(const Rigidbody* body) const;
    void SetVelocity(Rigidbody* body, const Vector3& velocity);
    Vector3 GetAngularVelocity(const Rigidbody* body) const;
    void SetAngularVelocity(Rigidbody* body, const Vector3& velocity);
    void AddForce(Rigidbody* body, const Vector3& force, ForceMode mode, bool torque);
    bool IsSleeping(const Rigidbody* body) const;
    void WakeUp(Rigidbody* body);
    /// The layer matrix changed: every pair is filtered again.
    void Refilter();

    /// Null when the collider or body is not registered.
    PhysicsColliderState* FindCollider(InstanceId id) const;
    PhysicsBodyState* FindBody(InstanceId id) const;
    /// The same for a body at hand, read from the body itself (no look-up).
    PhysicsBodyState* FindBody(const Rigidbody* body) const;

    /// Pushes the transform changes made since the last push.
    void Sync();
    void Step(float deltaTime);
    /// The listener of watched transforms: lists a registered transform once
    /// until the next sync; any other is ignored.
    void TransformChanged(Transform* transform);
    /// The listener of layer changes: the object's colliders answer queries
    /// with the new layer at once.
    void LayerChanged(GameObject* gameObject);
    /// Watched transforms changed since the last sync (distinct ones).
    std::size_t dirtyCount() const;
    /// How many actors the last sync looked at: zero when nothing moved.
    int lastSyncCount() const;

    btDiscreteDynamicsWorld* bullet() const;
    btBroadphaseInterface* broadphase() const;
    /// The box around every actor (empty when there is none).
    bool WorldBounds(Vector3& min, Vector3& max) const;
    /// Scratch space for queries, reused so that they do not allocate.
    std::vector<PhysicsColliderState*>& scratch();

    ~PhysicsWorld();

private:
    PhysicsWorld();
    struct Impl;
    PhysicsActor* NewActor();
    void DeleteActor(PhysicsActor* actor);
    void AddLone(PhysicsColliderState& state);
    void RebuildBodyActor(PhysicsActor& actor);
    void RemoveFromWorld(PhysicsActor& actor);
    void AddToWorld(PhysicsActor& actor);
    void PlaceLone(PhysicsActor& actor);
    void Attach(PhysicsColliderState& state);
    void Detach(PhysicsColliderState& state, bool dropContacts, bool rebuild);
    void ApplySettings(PhysicsActor& actor);
    void SetDynamic(PhysicsActor& actor, bool dynamic);
    void SyncActor(PhysicsActor& actor);
    /// Before a step that follows a layer change anywhere, every actor's
    /// layer is compared (queries read layers from the objects themselves).
    void RefreshLayers();
    void Watch(Transform* transform, PhysicsColliderState* collider, PhysicsBodyState* body);
    void Unwatch(Transform* transform, PhysicsColliderState* collider, PhysicsBodyState* body);
    void ApplyPendingMoves();
    void WriteBack();

    std::unique_ptr<Impl> _impl;
};
