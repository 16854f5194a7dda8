/*
 * Runs launch as one fixed sequence, with the first scene's load between the second and third
 * lists. Exceptions from entry points are caught one by one, while a scene that did not load ends
 * the sequence.
 */
#include <engine/boot/Startup.h>

#include <engine/core/Log.h>
#include <engine/platform/Application.h>
#include <engine/scene/SceneManager.h>

#include <exception>
#include <string>

namespace {
void RunList(const std::vector<EntryPoint>& list) {
    for (const EntryPoint& entry : list) {
        try {
            entry.function();
        } catch (...) {
            // Logged ahead of the exception, which does not itself say which entry threw.
            Logger::Log(LogType::Error, std::string("Entry point ") + entry.name + " failed");
            Logger::LogException(std::current_exception(), nullptr);
        }
    }
}
}  // namespace

bool Startup::Run(const EntryPointLists& lists, int firstSceneBuildIndex) {
    Application::SetIsPlaying(true);
    RunList(lists.onCodeLoaded);
    RunList(lists.beforeFirstScene);
    SceneManager::LoadScene(firstSceneBuildIndex, LoadSceneMode::Single);
    // Success is read from the scene's state after the load; on failure the last list is skipped.
    if (!SceneManager::GetSceneByBuildIndex(firstSceneBuildIndex).isLoaded()) {
        Logger::Log(LogType::Error, "The first scene (build index " + std::to_string(firstSceneBuildIndex) +
                                        ") could not be loaded");
        return false;
    }
    RunList(lists.afterFirstScene);
    return true;
}
