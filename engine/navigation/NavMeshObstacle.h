#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/Vector3.h>

enum class NavMeshObstacleShape { Capsule, Box };

/// A shape that cuts a hole in every surface it stands on while it is
/// enabled, active and `carving` (tile cache obstacles). The hole follows the
/// object's position (and for boxes its yaw); with `carveOnlyStationary` a
/// moving obstacle's hole stays where it was until it stands still again.
/// A capsule's `radius` and a box's `size` are local, scaled by the object's
/// scale; `center` is in the object's local space. Each surface widens the
/// hole by its agent kind's radius, as its bake keeps that far from colliders.
/// Enabling and disabling are seen by the next query; changes of the fields
/// or of the pose from the next frame's first query (see NavWorld).
class NavMeshObstacle : public Behaviour {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Capsule;
    Vector3 center = Vector3::zero();
    float radius = 0.5f;
    float height = 2.0f;
    Vector3 size = Vector3::one();
    bool carving = false;
    bool carveOnlyStationary = true;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
