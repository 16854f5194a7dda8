#pragma once
#include <engine/math/Vector3.h>

#include <span>
#include <vector>

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

/// The result of NavMesh::CalculatePath: the corners of the straight path
/// from the (snapped) start to the (snapped) end, and whether it reaches
/// the target (complete), only comes as near as the surface allows
/// (partial), or could not be computed at all (invalid, no corners).
class NavMeshPath {
public:
    NavMeshPathStatus status() const { return _status; }
    const std::vector<Vector3>& corners() const { return _corners; }
    /// Copies the first corners into `results`; answers how many were copied.
    int GetCornersNonAlloc(std::span<Vector3> results) const;
    /// Forgets the corners; the path reads as invalid.
    void ClearCorners();

    /// What the queries fill in. The corners are copied into the path's own
    /// buffer, so a path asked for again and again allocates only when it
    /// first holds more corners than before.
    void Set(NavMeshPathStatus status, std::span<const Vector3> corners);

private:
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> _corners;
};
