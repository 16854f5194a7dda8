#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/Vector3.h>
#include <engine/navigation/NavMeshPath.h>

/// Walks its object along a path of the surface of its agent kind: each
/// Update moves the transform `speed` × deltaTime along the path's corners
/// until it is within `stoppingDistance` of the end. `isStopped` holds it in
/// place without losing the path.
class NavMeshAgent : public Behaviour {
public:
    int agentTypeID = 0;
    float speed = 3.5f;
    float stoppingDistance = 0.0f;
    bool isStopped = false;
    int areaMask = -1;

    /// Computes a path from the current position; false (and the old path
    /// kept) when none can be computed.
    bool SetDestination(const Vector3& target);
    /// The distance left along the path's corners; 0 without a path.
    float remainingDistance() const;
    bool hasPath() const;
    void ResetPath();

    const NavMeshPath& path() const { return _path; }
    const Vector3& destination() const { return _destination; }
    /// The displacement of the last Update divided by its delta.
    const Vector3& velocity() const { return _velocity; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    NavMeshPath _path;
    int _nextCorner = 0;
    Vector3 _destination;
    Vector3 _velocity;
};
