/*
 * Answers the static navigation queries by finding the surface of the asked agent kind in NavWorld
 * and passing the call to its NavSurfaceData. Nothing is kept here between calls. A query resets
 * its output before the lookup, so a kind with no surface never leaves an older answer behind.
 * Path and ray queries also get a snapping box sized from the agent, while SamplePosition uses the
 * caller's distance.
 */
#include <engine/navigation/NavMesh.h>

#include <engine/math/Mathf.h>
#include <engine/navigation/NavSurfaceData.h>
#include <engine/navigation/NavWorld.h>
#include <engine/resources/ProjectSettings.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array AREA_NAMES{
    std::pair<std::string_view, int>{"Walkable", 0},
    std::pair<std::string_view, int>{"Not Walkable", 1},
    std::pair<std::string_view, int>{"Jump", 2},
};

NavMeshBuildSettings FromProject(const NavigationAgentSettings& agent) {
    NavMeshBuildSettings settings;
    settings.agentTypeID = agent.id;
    settings.name = agent.name;
    settings.agentRadius = agent.radius;
    settings.agentHeight = agent.height;
    settings.agentClimb = agent.stepHeight;
    settings.agentSlope = agent.maxSlope;
    return settings;
}

/// How far from the surface a path's or a ray's end points may lie and
/// still be snapped onto it: a little more than an agent's width across and
/// its height up and down (the eroded border is a radius wide).
struct SearchBox {
    // Used as they stand for an agent id the project does not have.
    float radius = 1.0f;
    float height = 2.0f;
};

SearchBox SearchBoxFor(int agentTypeID) {
    const NavigationAgentSettings* agent = ProjectSettings::FindAgent(agentTypeID);
    if (agent == nullptr) return {};
    // Neither size drops below 1: radius 0.3 and height 0.8 give 1 and 1, radius 0.8 and height 2
    // give 1.6 and 2.
    return {std::max(1.0f, agent->radius * 2.0f), std::max(1.0f, agent->height)};
}

}  // namespace

int NavMesh::GetAreaFromName(std::string_view name) {
    for (const auto& [areaName, area] : AREA_NAMES) {
        // The match is exact and the answer is an area index, not a mask: test for -1 before
        // shifting, as Jump (2) becomes mask value 4.
        if (areaName == name) return area;
    }
    return -1;
}

int NavMesh::GetSettingsCount() { return static_cast<int>(ProjectSettings::navigationAgents().size()); }

NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
    const auto& agents = ProjectSettings::navigationAgents();
    if (index < 0 || index >= static_cast<int>(agents.size())) return {};
    return FromProject(agents[static_cast<std::size_t>(index)]);
}

NavMeshBuildSettings NavMesh::GetSettingsByID(int agentTypeID) {
    const NavigationAgentSettings* agent = ProjectSettings::FindAgent(agentTypeID);
    // The default record's id of -1 is what BuildNavMesh tests to spot an unknown agent.
    return agent != nullptr ? FromProject(*agent) : NavMeshBuildSettings{};
}

std::string NavMesh::GetSettingsNameFromID(int agentTypeID) {
    const NavigationAgentSettings* agent = ProjectSettings::FindAgent(agentTypeID);
    return agent != nullptr ? agent->name : std::string();
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                             const NavMeshQueryFilter& filter) {
    hit = NavMeshHit{};
    hit.distance = Mathf::Infinity;
    const NavSurfaceData* surface = NavWorld::SurfaceFor(filter.agentTypeID);
    return surface != nullptr && surface->Sample(source, maxDistance, filter.areaMask, hit);
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return SamplePosition(source, hit, maxDistance, NavMeshQueryFilter{0, areaMask});
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, const NavMeshQueryFilter& filter,
                            NavMeshPath& path) {
    path.ClearCorners();
    const NavSurfaceData* surface = NavWorld::SurfaceFor(filter.agentTypeID);
    if (surface == nullptr) return false;
    const SearchBox box = SearchBoxFor(filter.agentTypeID);
    surface->Path(source, target, filter.areaMask, box.radius, box.height, path);
    // A partial path also counts as success, so callers needing the exact target must look at the
    // status.
    return path.status() != NavMeshPathStatus::PathInvalid;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    return CalculatePath(source, target, NavMeshQueryFilter{0, areaMask}, path);
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit,
                      const NavMeshQueryFilter& filter) {
    hit = NavMeshHit{};
    hit.distance = Mathf::Infinity;
    const NavSurfaceData* surface = NavWorld::SurfaceFor(filter.agentTypeID);
    // This false looks like a clear line; `hit.hit`, still false here, tells the two apart.
    if (surface == nullptr) return false;
    const SearchBox box = SearchBoxFor(filter.agentTypeID);
    return surface->Raycast(source, target, filter.areaMask, box.radius, box.height, hit);
}
