// The front line's work of one battle frame on a shipped battle scene (the
// first story level's field, 40 × 60, the largest the game has): the
// territory step (clusters, the towers' connectivity, the units' push, the
// spreading, every cell handed to both sides' draw areas), the camera target
// and both sides' meshes rebuilt and drawn. 200 units stand in 10 clusters of
// 20, five a side along the front, so every part of the step has work.
// "Step" times the territory alone; "Frame" adds the meshes, the whole
// per-frame cost of the front line, over five seconds of the battle (the
// battle's own frames run between, untimed). "allocs": allocations per frame (none
// are expected once the lists have grown).
#include "BenchMemory.h"
#include "app/EntryPoints.h"
#include "app/StoryLevelRun.h"
#include "battle/frontline/FrontLine.h"
#include "battle/frontline/FrontLineDrawArea.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/boot/Startup.h>
#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/platform/FileSystem.h>
#include <engine/resources/EngineData.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

using namespace Vantu;

constexpr float FRAME = 1.0f / 60.0f;

/// The first story level started, 200 units placed; null when it did not start.
Frontline::FrontLine* StartBattle() {
    World::Reset();
    const auto saves = std::filesystem::temp_directory_path() / "vantu-frontline-bench";
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    FileSystem::SetPersistentDataPath(saves.string());
    Logger::SetFilterLevel(LogType::Warning);
    App::RegisterGameTypes();
    if (!EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data")) return nullptr;
    if (!Startup::Run(App::GameEntryPoints())) return nullptr;
    App::StoryLevelRun::Create(1);
    for (int i = 0; i < 900 && !(Services::Game() != nullptr && Services::Game()->IsLevelStarted()); ++i) World::Step();
    auto* front = dynamic_cast<Frontline::FrontLine*>(FrontLine::Instance());
    for (int i = 0; i < 10 && front != nullptr && !front->IsInit(); ++i) World::Step();
    if (front == nullptr || !front->IsInit()) return nullptr;

    // Ten clusters of 20 across the field: the player's five south of the
    // middle, the enemy's five north of it, each a 5 × 4 block.
    for (int cluster = 0; cluster < 10; ++cluster) {
        const ArmyType side = cluster < 5 ? ArmyType::Player : ArmyType::Enemy;
        const float x = -16.0f + 8.0f * static_cast<float>(cluster % 5);
        const float z = side == ArmyType::Player ? -6.0f : 6.0f;
        for (int i = 0; i < 20; ++i) {
            const Vector3 at(x + static_cast<float>(i % 5) - 2.0f, 0.0f, z + static_cast<float>(i / 5) - 1.5f);
            Managers::CharacterManager::CreateMortalEntity(
                side, MortalEntityType::Knight, [at](Entities::MortalEntity* unit) { unit->transform()->SetPosition(at); });
        }
    }
    // Let the units register and the territory settle around them.
    World::StepFrames(30);
    return front;
}

void Run(benchmark::State& state, bool withMeshes) {
    Frontline::FrontLine* front = StartBattle();
    if (front == nullptr) {
        state.SkipWithError("the first story level did not start with its front line");
        World::Reset();
        return;
    }
    const auto areas = front->DrawAreas();
    std::uint64_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // The battle's own frame (which also runs the front line once, and
        // ends the draws listed so far) is not what is measured.
        state.PauseTiming();
        World::Step();
        state.ResumeTiming();
        const std::uint64_t newsBefore = BenchMemory::NewCalls();
        for (auto* area : areas) area->Clear();
        front->TerritoryLogic(FRAME);
        front->UpdateCameraTarget(FRAME);
        if (withMeshes) {
            for (auto* area : areas) area->Render(nullptr, Vector3::zero());
        }
        allocations += BenchMemory::NewCalls() - newsBefore;
        ++frames;
    }
    state.counters["allocs"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["groups"] = front->CurrentGroupsCount();
    state.counters["points"] = front->GridPointsCount();
    World::Reset();
}

void FrontLineTerritoryStep(benchmark::State& state) { Run(state, false); }
void FrontLineTerritoryFrame(benchmark::State& state) { Run(state, true); }

BENCHMARK(FrontLineTerritoryStep)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(FrontLineTerritoryFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
