/*
 * Holds a path's status and corners; clearing keeps the vector's storage for the next path.
 */
#include <engine/navigation/NavMeshPath.h>

#include <algorithm>

int NavMeshPath::GetCornersNonAlloc(std::span<Vector3> results) const {
    // Copies no more than fits: ten corners into four slots answer 4.
    const std::size_t count = std::min(results.size(), _corners.size());
    std::copy_n(_corners.begin(), count, results.begin());
    return static_cast<int>(count);
}

void NavMeshPath::ClearCorners() {
    _corners.clear();
    _status = NavMeshPathStatus::PathInvalid;
}

void NavMeshPath::Set(NavMeshPathStatus status, std::span<const Vector3> corners) {
    _status = status;
    _corners.assign(corners.begin(), corners.end());
}
