// Rebuilding both sides' territory meshes from the front line's grid, as
// every battle frame does: each side's lists cleared, every cell handed over
// row by row, both meshes uploaded and drawn. The grid is the largest battle
// ground (40 × 60 units) at one and at two points per unit, with a plausible
// territory: the player south of a wavy front, the enemy north of it,
// neutral ground along the front and a few rocks. "allocs": allocations per
// rebuild (once the lists have grown, none are expected).
#include "BenchMemory.h"
#include "battle/frontline/FrontLineDrawArea.h"
#include "core/types/FrontLineGridPoint.h"

#include <engine/loop/World.h>
#include <engine/render/Material.h>
#include <engine/render/Mesh.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Vantu::ArmyType;
using Vantu::FrontLineGridPoint;
using Vantu::Frontline::FrontLineDrawArea;

constexpr float GROUND_WIDTH = 40.0f;
constexpr float GROUND_LENGTH = 60.0f;

struct Rock {
    float x, z, radius;
};
constexpr std::array ROCKS{Rock{8, 18, 2.5f}, Rock{31, 27, 3}, Rock{20, 41, 2}, Rock{12, 52, 1.5f}};

/// The owner and weight of a point: full strength deep in a side's half,
/// fading towards the front, nobody's within a unit of it.
FrontLineGridPoint Territory(float x, float z) {
    FrontLineGridPoint point;
    point.Position = {x, 0, z};
    const float front = GROUND_LENGTH * 0.5f + 4.0f * std::sin(x * 0.3f) + 1.5f * std::sin(x * 1.1f + 0.7f);
    const float fromFront = z - front;
    if (std::fabs(fromFront) > 1.0f) {
        point.Type = fromFront < 0 ? ArmyType::Player : ArmyType::Enemy;
        point.Weight = std::fmin(1.0f, 0.2f + std::fabs(fromFront) / 8.0f);
    }
    for (const Rock& rock : ROCKS) {
        const float dx = x - rock.x, dz = z - rock.z;
        if (dx * dx + dz * dz <= rock.radius * rock.radius) point.Active = false;
    }
    return point;
}

struct Grid {
    int width = 0, height = 0;
    std::vector<FrontLineGridPoint> points;
    const FrontLineGridPoint& At(int column, int row) const {
        return points[static_cast<std::size_t>(row * width + column)];
    }
};

Grid MakeGrid(int pointsPerUnit) {
    Grid grid;
    grid.width = static_cast<int>(GROUND_WIDTH) * pointsPerUnit + 1;
    grid.height = static_cast<int>(GROUND_LENGTH) * pointsPerUnit + 1;
    const float step = 1.0f / static_cast<float>(pointsPerUnit);
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            grid.points.push_back(Territory(static_cast<float>(column) * step, static_cast<float>(row) * step));
        }
    }
    return grid;
}

void Rebuild(const Grid& grid, FrontLineDrawArea& area) {
    area.Clear();
    for (int row = 0; row + 1 < grid.height; ++row) {
        for (int column = 0; column + 1 < grid.width; ++column) {
            area.Update(grid.At(column, row + 1), grid.At(column + 1, row + 1), grid.At(column + 1, row),
                        grid.At(column, row));
        }
    }
    area.Render(nullptr, Vector3::zero());
}

void FrontLineMeshRebuild(benchmark::State& state) {
    World::Reset();
    const Grid grid = MakeGrid(static_cast<int>(state.range(0)));
    Material area, line;
    FrontLineDrawArea player(ArmyType::Player, &area, &line);
    FrontLineDrawArea enemy(ArmyType::Enemy, &area, &line);
    auto frame = [&] {
        Rebuild(grid, player);
        Rebuild(grid, enemy);
    };
    // Two frames grow every list and the frame's draw list to their size.
    for (int warm = 0; warm < 2; ++warm) {
        frame();
        World::Step();
    }
    const std::uint64_t newsBefore = BenchMemory::NewCalls();
    for (auto _ : state) {
        frame();
        // The frame that retires last frame's draws is not the rebuild's cost.
        state.PauseTiming();
        World::Step();
        state.ResumeTiming();
    }
    state.counters["allocs"] =
        static_cast<double>(BenchMemory::NewCalls() - newsBefore) / static_cast<double>(state.iterations());
    state.counters["cells"] = static_cast<double>((grid.width - 1) * (grid.height - 1));
    state.counters["areaVerts"] = static_cast<double>(player.VertexCount() + enemy.VertexCount());
    state.counters["borderVerts"] =
        static_cast<double>(player.BorderVertices().size() + enemy.BorderVertices().size());
    World::Reset();
}
BENCHMARK(FrontLineMeshRebuild)->ArgName("pointsPerUnit")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The parts of one side's upload, on the player's area at one point per
// unit: what the engine's mesh costs beside the cell pass.
void FrontLineMeshUploadParts(benchmark::State& state) {
    World::Reset();
    const Grid grid = MakeGrid(1);
    Material area;
    FrontLineDrawArea player(ArmyType::Player, &area, nullptr);
    Rebuild(grid, player);
    Mesh mesh;
    mesh.SetIndexFormat(IndexFormat::UInt32);
    const bool normalsOnly = state.range(0) == 1;
    auto upload = [&] {
        mesh.Clear();
        mesh.SetVertices(player.AreaVertices());
        mesh.SetTriangles(player.AreaTriangles(), 0, false);
    };
    upload();
    for (auto _ : state) {
        if (normalsOnly) {
            mesh.RecalculateNormals();
        } else {
            upload();
        }
        benchmark::DoNotOptimize(mesh.normals().data());
    }
    state.counters["verts"] = static_cast<double>(mesh.vertexCount());
    World::Reset();
}
BENCHMARK(FrontLineMeshUploadParts)->ArgName("normals")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
