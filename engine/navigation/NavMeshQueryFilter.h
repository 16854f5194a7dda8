#pragma once

/// Which surface a query runs on (its agent kind) and which areas it may
/// cross: bit n of `areaMask` allows area n; -1 (NavMesh::AllAreas) all.
struct NavMeshQueryFilter {
    int agentTypeID = 0;
    int areaMask = -1;
};
