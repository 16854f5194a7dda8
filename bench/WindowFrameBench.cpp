// A 200-unit battle on the first story level drawn in the window at
// 540 × 960, frame after frame: frames per second and what each frame costs,
// split into the game's step (World::Step), the drawing (RenderFrame) and the
// swap (where the driver finishes the frame). Needs a display with OpenGL
// 3.3: scripts/bench-window runs it under Xvfb with Mesa's software
// renderer. The units are 100 knights a side in a block before each tower,
// with health enough to walk, meet and fight for the whole run.
#include "app/EntryPoints.h"
#include "app/StoryLevelRun.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/StatsManager.h"

#include <engine/boot/Startup.h>
#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/gl/GlRenderer.h>
#include <engine/loop/World.h>
#include <engine/platform/Screen.h>
#include <engine/resources/EngineData.h>
#include <engine/window/SdlWindow.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace Vantu;
using Clock = std::chrono::steady_clock;

constexpr int UNITS_PER_SIDE = 100;
constexpr int FRAMES = 600;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

/// A block of 10 × 10 knights of `side` between x -8 and 8, from `nearZ` towards `farZ`.
void SpawnBlock(ArmyType side, float nearZ, float farZ) {
    MortalEntityStats stats = Managers::StatsManager::GetStats(MortalEntityType::Knight, side);
    stats.MaxHitPoints = 1.0e9f;
    for (int i = 0; i < UNITS_PER_SIDE; ++i) {
        const Vector3 at(-8.0f + 16.0f * static_cast<float>(i % 10) / 9.0f, 0.0f,
                         nearZ + (farZ - nearZ) * static_cast<float>(i / 10) / 9.0f);
        Managers::CharacterManager::MortalEntityCreateData create(side, MortalEntityType::Knight, stats);
        Managers::CharacterManager::CreateMortalEntity(create,
                                                        [at](Entities::MortalEntity* unit) { unit->transform()->SetPosition(at); });
    }
}

/// The shipped game booted into level 1's battle, with the window open first
/// so that the screen and the UI take its size.
bool StartBattle(const SdlWindow& window, std::string& error) {
    World::Reset();
    int width = 0, height = 0;
    window.drawableSize(width, height);
    Screen::SetResolution(width, height);
    App::RegisterGameTypes();
    if (!EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data")) {
        error = "the data folder is not usable";
        return false;
    }
    if (!Startup::Run(App::GameEntryPoints())) {
        error = "the game did not start";
        return false;
    }
    App::StoryLevelRun::Create(1);
    for (int i = 0; i < 900 && !(Services::Game() != nullptr && Services::Game()->IsLevelStarted()); ++i) World::Step();
    if (Services::Game() == nullptr || !Services::Game()->IsLevelStarted()) {
        error = "level 1 did not start";
        return false;
    }
    SpawnBlock(ArmyType::Player, -22.0f, -14.0f);
    SpawnBlock(ArmyType::Enemy, 22.0f, 14.0f);
    // A second for the pools and the first searches to settle.
    World::StepFrames(60);
    return true;
}

void WindowFrame(benchmark::State& state) {
    Logger::SetFilterLevel(LogType::Error);
    std::string reason;
    SdlWindow::Options options;
    options.vsync = false;  // as fast as it draws: the figure is the cost, not the display's rate
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(options, reason);
    if (!window) {
        state.SkipWithError(("no window: " + reason).c_str());
        return;
    }
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(reason);
    if (!renderer) {
        state.SkipWithError(("no renderer: " + reason).c_str());
        return;
    }
    if (!StartBattle(*window, reason)) {
        state.SkipWithError(reason.c_str());
        return;
    }
    double game = 0.0, render = 0.0, swap = 0.0;
    // The window keeps its size for the run.
    int width = 0, height = 0;
    window->drawableSize(width, height);
    for (auto _ : state) {
        const auto start = Clock::now();
        World::Step();
        const auto stepped = Clock::now();
        renderer->RenderFrame(width, height, 0);
        const auto drawn = Clock::now();
        window->Swap();
        const auto swapped = Clock::now();
        game += Seconds(start, stepped);
        render += Seconds(stepped, drawn);
        swap += Seconds(drawn, swapped);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = frames / (game + render + swap);
    state.counters["game_ms"] = 1000.0 * game / frames;
    state.counters["render_ms"] = 1000.0 * render / frames;
    state.counters["swap_ms"] = 1000.0 * swap / frames;
    state.counters["draw_calls"] = renderer->lastFrameStats().drawCalls;
    state.counters["triangles"] = renderer->lastFrameStats().triangles;
    state.counters["objects"] = World::objectCount();
    state.counters["width"] = width;
    state.counters["height"] = height;
    World::ApplicationQuit();
    // The renderer's GL objects go while the window's context is still there, and the world before both.
    World::Reset();
    renderer.reset();
}
BENCHMARK(WindowFrame)->Iterations(FRAMES)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
