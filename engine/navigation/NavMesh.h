#pragma once
#include <engine/math/Vector3.h>
#include <engine/navigation/NavMeshBuildSettings.h>
#include <engine/navigation/NavMeshHit.h>
#include <engine/navigation/NavMeshPath.h>
#include <engine/navigation/NavMeshQueryFilter.h>

#include <string>
#include <string_view>

// The navigation module, over Recast/Detour (which stay in the .cpp files).
//
//   NavMeshSurface::BuildNavMesh
//     NavInputGeometry::Collect   the active scene's solid colliders on the
//                                 layer mask, as world triangles
//     NavBakeParameters::For      voxel sizes from the agent kind
//     NavSurfaceData::Bake        per tile: voxelise, filter, erode by the
//                                 radius, split into height layers kept in a
//                                 tile cache; then mesh every tile into Detour
//   NavWorld                      per-world state (a StaticSlot): which data
//                                 answers each agent kind, and the obstacles
//   NavMesh                       the queries, on that data
//   NavMeshObstacle               registered with NavWorld while enabled; the
//                                 tile cache re-meshes the tiles a hole touches
//   NavMeshAgent                  walks the corners of NavMesh::CalculatePath
//
// Everything is synchronous and deterministic: the same colliders give the
// same mesh, and nothing reads a clock.

/// The queries on the baked surfaces, one surface per agent kind (the one
/// most recently built by an enabled NavMeshSurface of that kind). A query
/// on a kind with no surface finds nothing: no hit, an invalid path.
/// Carving obstacles are brought up to date before each query.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    /// "Walkable" 0, "Not Walkable" 1, "Jump" 2; -1 for any other name.
    static int GetAreaFromName(std::string_view name);

    /// The agent kinds of the project settings, in file order.
    static int GetSettingsCount();
    /// An empty record (agentTypeID -1) when out of range.
    static NavMeshBuildSettings GetSettingsByIndex(int index);
    /// An empty record (agentTypeID -1) for an unknown id.
    static NavMeshBuildSettings GetSettingsByID(int agentTypeID);
    /// "" for an unknown id.
    static std::string GetSettingsNameFromID(int agentTypeID);

    /// The nearest point of the surface within `maxDistance` of `source`.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                               const NavMeshQueryFilter& filter);
    /// The same for agent kind 0.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);

    /// The straight path between the points of the surface nearest to
    /// `source` and `target`; true unless the path is invalid.
    static bool CalculatePath(const Vector3& source, const Vector3& target, const NavMeshQueryFilter& filter,
                              NavMeshPath& path);
    /// The same for agent kind 0.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);

    /// Walks the surface from `source` towards `target`: true when an edge
    /// of the surface blocks the line before the target (`hit` there),
    /// false when the target is reached (`hit` at the target). False with
    /// no hit when `source` is not on a surface.
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit,
                        const NavMeshQueryFilter& filter);
};
