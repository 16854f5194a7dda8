#include "core/app/SceneService.h"

#include "battle/game/IGameService.h"
#include "core/app/EngineConstants.h"
#include "core/app/Services.h"
#include "core/events/ServicesEvents.h"

#include <engine/core/StaticState.h>
#include <engine/scene/AsyncOperation.h>
#include <engine/scene/Scene.h>
#include <engine/scene/SceneManager.h>

namespace Vantu {

namespace {
ISceneService* g_instance = nullptr;

bool InBuildList(int buildIndex) {
    return buildIndex >= 0 && buildIndex < SceneManager::sceneCountInBuildSettings();
}

// The build list holds paths ("scenes/MainMenu"); a scene is named by the last part.
bool InBuildList(const std::string& sceneName) {
    for (const std::string& path : SceneManager::buildList()) {
        const auto slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (name == sceneName || path == sceneName) return true;
    }
    return false;
}
}  // namespace

ISceneService* SceneService::Instance() { return g_instance; }

void SceneService::Awake() {
    g_instance = this;
    StaticState::Register("SceneService", [] { g_instance = nullptr; });
}

void SceneService::Start() {
    // Opened straight in a content scene: that scene is the current one.
    if (Services::Boot() != nullptr) return;
    _currentBuildIndex = SceneManager::GetActiveScene().buildIndex();
    ServicesEvents::SceneLoaded();
}

void SceneService::LoadSceneCoroutine(int buildIndex, bool init) {
    StartRoutine(LoadScene(buildIndex, init, false));
}

void SceneService::LoadSceneCoroutine(std::string sceneName, bool init) {
    StartRoutine(LoadScene(std::move(sceneName), init, false));
}

void SceneService::LoadMainMenuScene(bool withoutTransition) {
    // While the player is on level 1 or 2 this will load the current battle
    // location instead; the locations arrive with the battle flow, so for now
    // every player goes to the menu.
    StartRoutine(LoadScene(EngineConstants::MAIN_MENU_LEVEL_INDEX, true, withoutTransition));
    ServicesEvents::MainMenuLoaded();
}

Routine SceneService::LoadScene(int buildIndex, bool init, bool withoutTransition) {
    Routine preparation = Preparation(withoutTransition);
    co_await preparation;
    if (!InBuildList(buildIndex)) co_return;

    AsyncOperation* load = SceneManager::LoadSceneAsync(buildIndex, LoadSceneMode::Additive);
    while (load != nullptr && !load->isDone()) {
        _currentSceneLoadProgress = load->progress();
        co_await NextFrame{};
    }
    Routine setUp = SetUp(SceneManager::GetSceneByBuildIndex(buildIndex), init, withoutTransition);
    co_await setUp;
}

Routine SceneService::LoadScene(std::string sceneName, bool init, bool withoutTransition) {
    Routine preparation = Preparation(withoutTransition);
    co_await preparation;
    if (!InBuildList(sceneName)) co_return;

    AsyncOperation* load = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    while (load != nullptr && !load->isDone()) co_await NextFrame{};
    Routine setUp = SetUp(SceneManager::GetSceneByName(sceneName), init, withoutTransition);
    co_await setUp;
}

Routine SceneService::Preparation(bool withoutTransition) {
    // The transition overlay arrives with the UI framework; loads run without fading until then.
    if (IGameService* game = Services::Game()) game->DeInit();
    if (_currentBuildIndex != -1) {
        AsyncOperation* unload = SceneManager::UnloadSceneAsync(_currentBuildIndex);
        while (unload != nullptr && !unload->isDone()) co_await NextFrame{};
        _currentBuildIndex = -1;
    }
}

Routine SceneService::SetUp(Scene scene, bool init, bool withoutTransition) {
    SceneManager::SetActiveScene(scene);
    _currentBuildIndex = scene.buildIndex();
    _currentSceneName = scene.name();
    ServicesEvents::SceneLoaded();
    if (init) {
        if (IGameService* game = Services::Game()) game->Init();
    }
    co_return;
}

bool SceneService::IsGameScene() const { return _currentBuildIndex >= EngineConstants::START_LEVEL_INDEX; }

bool SceneService::IsMenuScene() const { return _currentBuildIndex == EngineConstants::MAIN_MENU_LEVEL_INDEX; }

void SceneService::OvverideCurrentScene(std::string sceneName, int buildIndex) {
    _currentSceneName = std::move(sceneName);
    _currentBuildIndex = buildIndex;
}

int SceneService::Count() const { return SceneManager::sceneCountInBuildSettings(); }

std::vector<GameObject*> SceneService::GetRootGameObjects() const {
    return SceneManager::GetActiveScene().GetRootGameObjects();
}

}  // namespace Vantu
