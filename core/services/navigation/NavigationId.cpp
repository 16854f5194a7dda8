/*
 * Fills navigation ids from the platform's navigation settings.
 */
#include "core/services/navigation/NavigationId.h"

#include <engine/navigation/NavMesh.h>

#include <algorithm>

namespace Vantu {

int NavigationId::WalkableAreaIndex() { return NavMesh::GetAreaFromName(WALKABLE_AREA); }

NavigationId NavigationId::CreateNavigationIdByIndex(int agentIndex) {
    NavigationId id;
    // Raises a negative type id to 0, so -1 becomes 0; AgentArea keeps its default.
    id.AgentId = std::max(0, NavMesh::GetSettingsByIndex(agentIndex).agentTypeID);
    return id;
}

}  // namespace Vantu
