#pragma once
#include <engine/navigation/NavMeshBuildSettings.h>

/// The voxel parameters one agent kind is baked with, in Recast's terms
/// (cells for the walkable sizes, world units for the cell sizes). Both the
/// surface bake and the benchmark's plain Recast bake read them from here.
struct NavBakeParameters {
    float cellSize = 0.0f;
    float cellHeight = 0.0f;
    float walkableSlopeAngle = 45.0f;
    int walkableHeight = 0;
    int walkableClimb = 0;
    int walkableRadius = 0;
    int maxEdgeLength = 0;
    float maxSimplificationError = 1.3f;
    int minRegionArea = 8;
    int mergeRegionArea = 20;
    int maxVertsPerPoly = 6;
    /// Cells per tile side (the tile cache's unit of carving).
    int tileSize = 48;
    /// Cells added around a tile so that its edges erode like its inside.
    int borderSize = 0;

    static NavBakeParameters For(const NavMeshBuildSettings& agent);
};
