#include <engine/navigation/NavMesh.h>

#include <engine/resources/ProjectSettings.h>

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

}  // namespace

int NavMesh::GetAreaFromName(std::string_view name) {
    for (const auto& [areaName, area] : AREA_NAMES) {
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
    return agent != nullptr ? FromProject(*agent) : NavMeshBuildSettings{};
}

std::string NavMesh::GetSettingsNameFromID(int agentTypeID) {
    const NavigationAgentSettings* agent = ProjectSettings::FindAgent(agentTypeID);
    return agent != nullptr ? agent->name : std::string();
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                             const NavMeshQueryFilter& filter) {
    (void)source;
    (void)maxDistance;
    (void)filter;
    hit = NavMeshHit{};
    return false;
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return SamplePosition(source, hit, maxDistance, NavMeshQueryFilter{0, areaMask});
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, const NavMeshQueryFilter& filter,
                            NavMeshPath& path) {
    (void)source;
    (void)target;
    (void)filter;
    path.ClearCorners();
    return false;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    return CalculatePath(source, target, NavMeshQueryFilter{0, areaMask}, path);
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit,
                      const NavMeshQueryFilter& filter) {
    (void)source;
    (void)target;
    (void)filter;
    hit = NavMeshHit{};
    return false;
}
