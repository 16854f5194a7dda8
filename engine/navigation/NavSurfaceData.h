#pragma once
#include <engine/core/Object.h>
#include <engine/math/Vector3.h>
#include <engine/navigation/NavBakeParameters.h>
#include <engine/navigation/NavMeshHit.h>
#include <engine/navigation/NavMeshPath.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
struct NavInputGeometry;

/// A carving shape in world space, as the tile cache takes it.
struct NavObstacleShape {
    bool box = false;
    Vector3 center;       // capsule: the centre of its base; box: its centre
    float radius = 0.0f;  // capsule
    float height = 0.0f;  // capsule
    Vector3 halfExtents;  // box
    float yaw = 0.0f;     // box, degrees about Y
    friend bool operator==(const NavObstacleShape&, const NavObstacleShape&) = default;
};

/// The baked surface of one agent kind: the tile cache (compressed voxel
/// layers that carving re-meshes), the Detour mesh built from it and a query
/// object. Owned by the navigation world; Recast and Detour stay in the .cpp.
class NavSurfaceData {
public:
    NavSurfaceData();
    ~NavSurfaceData();
    NavSurfaceData(const NavSurfaceData&) = delete;
    NavSurfaceData& operator=(const NavSurfaceData&) = delete;

    /// Bakes every tile of `geometry`; false (and an empty surface) when it
    /// yields no walkable polygon, with the reason in `why`.
    bool Bake(const NavInputGeometry& geometry, const NavBakeParameters& parameters, int area, std::string& why);
    bool empty() const { return _navMesh == nullptr; }
    int polygonCount() const;

    bool Sample(const Vector3& source, float maxDistance, int areaMask, NavMeshHit& hit) const;
    void Path(const Vector3& source, const Vector3& target, int areaMask, float searchRadius, float searchHeight,
              NavMeshPath& path) const;
    bool Raycast(const Vector3& source, const Vector3& target, int areaMask, float searchRadius,
                 float searchHeight, NavMeshHit& hit) const;

    /// Makes the carved holes those of `wanted` (obstacle id → shape) and
    /// re-meshes the tiles they touch.
    void SetObstacles(const std::map<InstanceId, NavObstacleShape>& wanted);

private:
    struct Applied {
        unsigned int ref = 0;
        NavObstacleShape shape;
    };
    void FlushObstacleRequests();

    struct Recast;
    std::unique_ptr<Recast> _recast;
    dtNavMesh* _navMesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtTileCache* _tileCache = nullptr;
    std::map<InstanceId, Applied> _applied;
};
