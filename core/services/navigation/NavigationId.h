#pragma once
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// A navigation agent kind as a unit names it: the platform's agent type id
/// and the area the agent walks on.
struct NavigationId {
    /// The name of the area units walk on.
    static constexpr const char* WALKABLE_AREA = "Walkable";

    int AgentId = 0;
    /// Built by code: the index of the area "Walkable".
    int AgentArea = WalkableAreaIndex();

    /// The agent type at `agentIndex` in the platform's list of agent kinds
    /// (agent id 0 when there is none at that index).
    static NavigationId CreateNavigationIdByIndex(int agentIndex);

    VANTU_RECORD(AgentId, AgentArea)

private:
    static int WalkableAreaIndex();
};

}  // namespace Vantu
