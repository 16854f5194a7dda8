// Scene loads: the shipped main menu scene built immediately by the engine,
// and a content-scene swap through the scene service after a full start-up.
#include "app/EntryPoints.h"
#include "core/app/EngineConstants.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"

#include <engine/boot/Startup.h>
#include <engine/core/Log.h>
#include <engine/loop/World.h>
#include <engine/platform/FileSystem.h>
#include <engine/resources/EngineData.h>
#include <engine/scene/AsyncOperation.h>
#include <engine/scene/SceneManager.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace Vantu;

std::string DataRoot() { return std::string(VANTU_SOURCE_DIR) + "/data"; }

// Loads the shipped data, with saves kept out of the user's folder.
bool PrepareWorld() {
    World::Reset();
    const auto saves = std::filesystem::temp_directory_path() / "vantu-scene-bench";
    std::filesystem::create_directories(saves);
    FileSystem::SetPersistentDataPath(saves.string());
    // Every load writes a line; the console is not what is measured.
    Logger::SetFilterLevel(LogType::Warning);
    App::RegisterGameTypes();
    return EngineData::Mount(DataRoot());
}

bool StepUntil(int buildIndex, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (Services::Scene()->CurrentBuildIndex() == buildIndex) return true;
        World::Step();
    }
    return Services::Scene()->CurrentBuildIndex() == buildIndex;
}

void MainMenuImmediateLoad(benchmark::State& state) {
    if (!PrepareWorld()) {
        state.SkipWithError("no data folder");
        return;
    }
    // The splash scene as the base: the bootstrap scene would start the whole app.
    SceneManager::LoadScene(EngineConstants::SPLASH_LEVEL_INDEX);
    for (auto _ : state) {
        SceneManager::LoadScene(EngineConstants::MAIN_MENU_LEVEL_INDEX, LoadSceneMode::Additive);
        AsyncOperation* unload = SceneManager::UnloadSceneAsync(EngineConstants::MAIN_MENU_LEVEL_INDEX);
        while (unload != nullptr && !unload->isDone()) World::Step();
    }
    World::Reset();
}
BENCHMARK(MainMenuImmediateLoad)->Unit(benchmark::kMicrosecond);

// One swap is a whole load: preparation, unload, asynchronous load over its
// frames, set-up, each frame of the running game included.
void MainMenuThroughTheSceneService(benchmark::State& state) {
    if (!PrepareWorld() || !Startup::Run(App::GameEntryPoints()) ||
        !StepUntil(EngineConstants::MAIN_MENU_LEVEL_INDEX, 600)) {
        state.SkipWithError("start-up did not reach the main menu");
        World::Reset();
        return;
    }
    bool toMenu = false;
    for (auto _ : state) {
        const int target = toMenu ? EngineConstants::MAIN_MENU_LEVEL_INDEX : EngineConstants::SPLASH_LEVEL_INDEX;
        Services::Scene()->LoadSceneCoroutine(target, false);
        if (!StepUntil(target, 600)) {
            state.SkipWithError("a load did not finish");
            break;
        }
        toMenu = !toMenu;
    }
    World::Reset();
}
BENCHMARK(MainMenuThroughTheSceneService)->Unit(benchmark::kMicrosecond);

}  // namespace
