// The navigation bake of the test battlefield through NavMeshSurface (the
// engine's tiled bake: geometry collected from the colliders, voxel layers
// kept in a tile cache for carving, tiles meshed) against a bake of the same
// triangles by Recast alone (the plain single-mesh rcContext pipeline with
// the same voxel parameters, down to Detour's mesh data). NavBakeRatio runs
// both in every iteration and reports "surface_ms", "recast_ms" and "ratio"
// (the engine's time over Recast's; target at most 1.2), and the same
// against Recast without its detail mesh ("recast_nodetail_ms",
// "ratio_nodetail"), which the tiled bake does not build. NavPathQuery is one
// CalculatePath from side 0's start to a tower of side 1 across the field.
#include "tests/support/TestBattlefield.h"

#include <engine/loop/World.h>
#include <engine/navigation/NavBakeParameters.h>
#include <engine/navigation/NavInputGeometry.h>
#include <engine/navigation/NavMesh.h>
#include <engine/platform/Application.h>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {

using TestSupport::TestBattlefield;

// Each benchmark here begins with this, so a field left over from an earlier run cannot add
// colliders to the bake. The matching World::Reset at the end of each benchmark clears this field
// again.
TestBattlefield::Layout Field() {
    World::Reset();
    Application::SetIsPlaying(true);
    return TestBattlefield::Build();
}

/// Recast's own single-mesh pipeline over `geometry`; answers the polygon
/// count. Without `detail` it leaves out the detail mesh (the heights within
/// polygons), which the tiled bake does not build either.
int RecastAloneBake(const NavInputGeometry& geometry, const NavBakeParameters& p, bool detail) {
    // False turns off the context's log and timers, so their upkeep stays out of the measured
    // time.
    rcContext context(false);
    rcConfig cfg{};
    cfg.cs = p.cellSize;
    cfg.ch = p.cellHeight;
    cfg.walkableSlopeAngle = p.walkableSlopeAngle;
    cfg.walkableHeight = p.walkableHeight;
    cfg.walkableClimb = p.walkableClimb;
    cfg.walkableRadius = p.walkableRadius;
    cfg.maxEdgeLen = p.maxEdgeLength;
    cfg.maxSimplificationError = p.maxSimplificationError;
    // Recast wants region sizes as a number of cells, while the parameter is the side of a square:
    // a value of 8 becomes 64 cells.
    cfg.minRegionArea = p.minRegionArea * p.minRegionArea;
    cfg.mergeRegionArea = p.mergeRegionArea * p.mergeRegionArea;
    cfg.maxVertsPerPoly = p.maxVertsPerPoly;
    cfg.detailSampleDist = p.cellSize * 6.0f;
    cfg.detailSampleMaxError = p.cellHeight;
    rcCalcBounds(geometry.vertices.data(), geometry.vertexCount(), cfg.bmin, cfg.bmax);
    cfg.bmax[1] += static_cast<float>(p.walkableHeight) * p.cellHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcHeightfield* solid = rcAllocHeightfield();
    rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    // Zero is Recast's null area. The marking call below only writes to triangles gentle enough to
    // walk on, so the steep ones stay unwalkable because of this fill.
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), 0);
    rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, geometry.vertices.data(), geometry.vertexCount(),
                            geometry.triangles.data(), geometry.triangleCount(), areas.data());
    rcRasterizeTriangles(&context, geometry.vertices.data(), geometry.vertexCount(), geometry.triangles.data(),
                         areas.data(), geometry.triangleCount(), *solid, cfg.walkableClimb);
    // This filter must run before the next two: it can make a span walkable again from the one
    // just below it, and would otherwise undo what they rule out.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf);
    rcFreeHeightField(solid);
    // Erosion has to precede the distance field and the regions, which are built from the areas
    // still walkable; later it would no longer keep the polygons an agent's radius away from the
    // edges.
    rcErodeWalkableArea(&context, cfg.walkableRadius, *chf);
    rcBuildDistanceField(&context, *chf);
    // The border is 0 because this is one mesh with no neighbouring tiles to stitch to.
    rcBuildRegions(&context, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
    rcContourSet* contours = rcAllocContourSet();
    rcBuildContours(&context, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours);
    rcPolyMesh* mesh = rcAllocPolyMesh();
    rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *mesh);
    // Allocated even without detail, so the release at the end is the same for both cases.
    rcPolyMeshDetail* details = rcAllocPolyMeshDetail();
    if (detail) rcBuildPolyMeshDetail(&context, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *details);
    // The compact heightfield can go only now, since the detail mesh samples its heights.
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(contours);

    // Recast leaves the flags at zero, and Detour's default query filter passes over a polygon
    // that has no flag set.
    for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = 1;
    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    // When these stay null, Detour triangulates each polygon from its own corners, so the data is
    // still valid, only without the extra heights.
    if (detail) {
        params.detailMeshes = details->meshes;
        params.detailVerts = details->verts;
        params.detailVertsCount = details->nverts;
        params.detailTris = details->tris;
        params.detailTriCount = details->ntris;
    }
    // The configuration counts these in voxels but Detour takes world units: 10 voxels of 0.2 give
    // a height of 2.0.
    params.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
    params.walkableRadius = static_cast<float>(cfg.walkableRadius) * cfg.cs;
    params.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    std::memcpy(params.bmin, mesh->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, mesh->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    // Read now because the mesh is freed before the return.
    const int polygons = mesh->npolys;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) throw std::runtime_error("Recast alone: no mesh data");
    dtNavMesh* navMesh = dtAllocNavMesh();
    // The flag hands the data to the navigation mesh, which releases it in dtFreeNavMesh; freeing
    // it here as well would be a double free.
    navMesh->init(data, dataSize, DT_TILE_FREE_DATA);
    dtFreeNavMesh(navMesh);
    rcFreePolyMesh(mesh);
    rcFreePolyMeshDetail(details);
    return polygons;
}

// The floating-point duration keeps fractions, so 1.5 ms is not cut to 1.
double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The time the benchmark library itself reports covers the whole loop body, geometry collection
// included, so only the counters tell the bakes apart.
void NavBakeRatio(benchmark::State& state) {
    const TestBattlefield::Layout field = Field();
    const NavBakeParameters parameters = NavBakeParameters::For(NavMesh::GetSettingsByID(0));
    // Done before the loop, so the iterations time BuildNavMesh on a surface that already exists.
    auto* surface = TestBattlefield::Bake(field, 0);
    double surfaceMs = 0.0, recastMs = 0.0, recastNoDetailMs = 0.0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        surface->BuildNavMesh();
        auto t1 = std::chrono::steady_clock::now();
        // The plain bake is handed the triangles: collecting them is the engine's cost alone.
        const NavInputGeometry geometry = NavInputGeometry::Collect(field.navigationMask);
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RecastAloneBake(geometry, parameters, true));
        auto t3 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RecastAloneBake(geometry, parameters, false));
        auto t4 = std::chrono::steady_clock::now();
        // With clock readings of 0, 12, 14, 24 and 32 ms, the surface gets 12, Recast 10 and
        // Recast without detail 8. The 2 ms between t1 and t2, the separate collection, count for
        // nobody.
        surfaceMs += Milliseconds(t1 - t0);
        recastMs += Milliseconds(t3 - t2);
        recastNoDetailMs += Milliseconds(t4 - t3);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["surface_ms"] = surfaceMs / n;
    state.counters["recast_ms"] = recastMs / n;
    state.counters["recast_nodetail_ms"] = recastNoDetailMs / n;
    // A ratio of the totals, not a mean of per-iteration ratios: 12 over 10 and then 30 over 20
    // give 42 / 30 = 1.4, not 1.35, so slower iterations weigh more.
    state.counters["ratio"] = surfaceMs / recastMs;
    state.counters["ratio_nodetail"] = surfaceMs / recastNoDetailMs;
    World::Reset();
}
BENCHMARK(NavBakeRatio)->Unit(benchmark::kMillisecond);

// Unlike NavBakeRecastAlone, which collects its triangles before the loop, this time includes the
// engine's own collection.
void NavBakeSurface(benchmark::State& state) {
    const TestBattlefield::Layout field = Field();
    auto* surface = TestBattlefield::Bake(field, static_cast<int>(state.range(0)));
    for (auto _ : state) surface->BuildNavMesh();
    World::Reset();
}
BENCHMARK(NavBakeSurface)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void NavBakeRecastAlone(benchmark::State& state) {
    const TestBattlefield::Layout field = Field();
    const NavBakeParameters parameters = NavBakeParameters::For(NavMesh::GetSettingsByID(static_cast<int>(state.range(0))));
    const NavInputGeometry geometry = NavInputGeometry::Collect(field.navigationMask);
    for (auto _ : state) benchmark::DoNotOptimize(RecastAloneBake(geometry, parameters, true));
    World::Reset();
}
BENCHMARK(NavBakeRecastAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void NavPathQuery(benchmark::State& state) {
    const TestBattlefield::Layout field = Field();
    TestBattlefield::Bake(field, 0);
    NavMeshPath path;
    // Shifted by one radius along negative Z from the tower's position: with a radius of 2, a
    // tower at z = 20 gives a target at z = 18.
    const Vector3 target = field.towers[1][1] + Vector3(0, 0, -TestBattlefield::TOWER_RADIUS);
    for (auto _ : state) {
        NavMesh::CalculatePath(field.startPoints[0], target, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners().data());
    }
    // A search that stops short does different work, so its time would not be comparable. Start,
    // target and mesh stay the same throughout, so checking the last result is enough and keeps
    // the test out of the timed loop.
    if (path.status() != NavMeshPathStatus::PathComplete) state.SkipWithError("no complete path across the field");
    state.counters["corners"] = static_cast<double>(path.corners().size());
    World::Reset();
}
BENCHMARK(NavPathQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
