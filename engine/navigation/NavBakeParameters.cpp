#include <engine/navigation/NavBakeParameters.h>

#include <algorithm>
#include <cmath>

namespace {
// Three cells across an agent's radius keep corners within a third of the
// radius of the true clearance; coarser loses narrow gaps, finer costs time.
constexpr float CELLS_PER_RADIUS = 3.0f;
constexpr float MIN_CELL_SIZE = 0.05f;
}  // namespace

NavBakeParameters NavBakeParameters::For(const NavMeshBuildSettings& agent) {
    NavBakeParameters p;
    const float radius = std::max(agent.agentRadius, 0.0f);
    p.cellSize = std::max(radius / CELLS_PER_RADIUS, MIN_CELL_SIZE);
    p.cellHeight = p.cellSize * 0.5f;
    p.walkableSlopeAngle = std::clamp(agent.agentSlope, 0.0f, 90.0f);
    p.walkableHeight = std::max(3, static_cast<int>(std::ceil(agent.agentHeight / p.cellHeight)));
    p.walkableClimb = std::max(0, static_cast<int>(std::floor(agent.agentClimb / p.cellHeight)));
    p.walkableRadius = static_cast<int>(std::ceil(radius / p.cellSize));
    p.maxEdgeLength = static_cast<int>(12.0f / p.cellSize);
    p.borderSize = p.walkableRadius + 3;
    return p;
}
