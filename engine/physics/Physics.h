#pragma once
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/physics/PhysicsEnums.h>
#include <engine/physics/RaycastHit.h>

#include <span>
#include <vector>

class Collider;

/// Queries and settings of the physics world. Transform writes made by code
/// are seen by every query without waiting for a step (see autoSyncTransforms). Casts answer hits in
/// distance order (ties by collider id), overlaps colliders in instance-id
/// order. A cast of unbounded length is clamped to the bounds of everything
/// in the world. Rays and sphere casts ignore colliders they start inside.
/// Layer masks select colliders by their object's layer.
class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    static constexpr int AllLayers = ~0;

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// A sphere of `radius` swept from `origin` along `direction`.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = Mathf::Infinity,
                                                 int layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Colliders touching or inside the sphere, by instance id.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The same into `results`: the first results.size() of them by
    /// instance id; answers how many were written. Allocates nothing once warm.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The same, leaving out the colliders of query group `excludedGroup`
    /// (Collider::SetQueryGroup; 0 leaves out none).
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     int layerMask, QueryTriggerInteraction triggers, int excludedGroup);
    /// The same, also writing into `sqrDistances` (as long as `results`) the
    /// squared distance from `position` to each collider's closest point, as
    /// Collider::ClosestPoint would answer it for the pose the query saw: a
    /// search that ranks what it found by distance need not ask each again.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     std::span<float> sqrDistances, int layerMask, QueryTriggerInteraction triggers,
                                     int excludedGroup);

    /// The point of `collider` nearest to `point` were its object at
    /// `position`/`rotation`; `point` itself when inside.
    static Vector3 ClosestPoint(const Vector3& point, const Collider* collider, const Vector3& position,
                                const Quaternion& rotation);

    /// Pushes transform changes to the physics world now (steps always do,
    /// queries do while autoSyncTransforms is on).
    static void SyncTransforms();
    /// Whether every query first pushes transform changes made by code
    /// (default true). The push looks only at the transforms that changed, so
    /// it costs nothing while nothing moves; code that moves things between
    /// many queries may still turn it off and call SyncTransforms itself;
    /// queries then see the world as of the last push.
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    /// Whether queries with UseGlobal report triggers (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    /// The layer collision matrix (defaults from data/project.json). A change
    /// applies from the next step; contacts of pairs now ignored end with
    /// exit callbacks then.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};
