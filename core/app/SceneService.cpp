/*
 * Runs each scene load as a coroutine that takes a turn in a shared queue, so loads that overlap
 * run one after another. The public entry points build a target by index or name, and one common
 * routine prepares, loads and sets up the scene. The current build index ties the loads together:
 * set-up records it, the next preparation unloads that scene, and -1 means there is none. Awake
 * must have created the queue before a load runs, because taking a turn dereferences it.
 */
#include "core/app/SceneService.h"

#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/EngineConstants.h"
#include "core/app/SceneLoadQueue.h"
#include "core/app/Services.h"
#include "core/events/ServicesEvents.h"
#include "core/services/ads/IAdsService.h"
#include "core/util/Debug.h"
#include "core/services/ui/IUIController.h"
#include "core/services/ui/ITransitionController.h"

#include <engine/core/StaticSlot.h>
#include <engine/scene/AsyncOperation.h>
#include <engine/scene/Scene.h>
#include <engine/scene/SceneManager.h>

namespace Vantu {

namespace {
StaticSlot<ISceneService*> g_instance("SceneService", nullptr);
StaticSlot<bool> g_noLocationsLogged("SceneService.noLocationsLogged", false);
}  // namespace

ISceneService* SceneService::Instance() { return *g_instance; }

// The queue is shared with each turn, so a turn that outlives this service can still give its
// ticket back.
void SceneService::Awake() {
    g_instance = this;
    _loads = std::make_shared<SceneLoadQueue>();
}

// The comparison matters when a second service has registered since: destroying the first must not
// clear the pointer to the newer one.
void SceneService::OnDestroy() {
    // A destroyed service is not handed out any more.
    if (*g_instance == this) g_instance = nullptr;
}

// When a bootstrap exists the index stays -1, so the first load has no content scene to unload.
void SceneService::Start() {
    // Opened straight in a content scene: that scene is the current one.
    if (Services::Boot() != nullptr) return;
    // Recording the open scene lets the next load unload it like one this service loaded itself.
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
    // Without a game service there is no player level to read: the menu it is.
    IGameService* game = Services::Game();
    // The bound is inclusive: if indexing started from 1, levels 1 and 2 would count as new and
    // level 3 would get the menu.
    const bool newPlayer = game != nullptr && game->Level() <= EngineConstants::LEVEL_INDEXING_STARTS_FROM + 1;
    if (newPlayer) {
        if (ILocationsService* locations = Services::Locations()) {
            // A new player goes straight to the current battle, always through the overlay.
            StartRoutine(LoadScene(locations->GetCurrentLocationSceneName(), true, false));
            return;
        }
        // Without a locations service a new player falls through to the menu load below; the flag
        // keeps repeated calls from logging the warning again.
        if (!*g_noLocationsLogged) {
            g_noLocationsLogged = true;
            Debug::LogWarning("Scenes: no locations service, loading the main menu instead of the current location");
        }
    }
    StartRoutine(LoadScene(EngineConstants::MAIN_MENU_LEVEL_INDEX, true, withoutTransition));
    // The announcement and the ad do not wait for the load started above to finish.
    ServicesEvents::MainMenuLoaded();
    if (IAdsService* ads = Services::Ads()) ads->ShowAfterVictoryIntersitial();
}

Routine SceneService::LoadScene(int buildIndex, bool init, bool withoutTransition) {
    return Load(Target{true, buildIndex, {}}, init, withoutTransition);
}

Routine SceneService::LoadScene(std::string sceneName, bool init, bool withoutTransition) {
    return Load(Target{false, -1, std::move(sceneName)}, init, withoutTransition);
}

// The target is taken by value because the coroutine suspends and resumes after its caller's
// arguments may be gone.
Routine SceneService::Load(Target target, bool init, bool withoutTransition) {
    // Declared first, so it is destroyed last and the ticket is held until the overlay has gone.
    // With tickets 0 and 1 queued, load 1 waits until load 0 ends and erases its ticket.
    SceneLoadQueue::Turn turn(_loads);
    if (!turn.IsCurrent()) {
        WaitUntil myTurn([&turn] { return turn.IsCurrent(); });
        co_await myTurn;
    }
    // A finished load leaves its last progress behind (0.9): a new load by
    // index reports its own from the start, or a loading bar would jump back.
    if (target.byIndex) _currentSceneLoadProgress = 0.0f;
    // The old scene is unloaded before the target is checked, so a target that can't be loaded
    // leaves no content scene and the index at -1.
    Routine preparation = Preparation(withoutTransition);
    co_await preparation;

    AsyncOperation* load = nullptr;
    if (CanBeLoaded(target)) {
        load = target.byIndex ? SceneManager::LoadSceneAsync(target.buildIndex, LoadSceneMode::Additive)
                              : SceneManager::LoadSceneAsync(target.name, LoadSceneMode::Additive);
    } else {
        const std::string scene =
            target.byIndex ? "scene index " + std::to_string(target.buildIndex) : "scene '" + target.name + "'";
        Debug::LogError("SceneService: " + scene + " is not in the build list (data/build.json lists " +
                        std::to_string(SceneManager::sceneCountInBuildSettings()) + " scenes); nothing is loaded");
    }
    if (load != nullptr) {
        while (!load->isDone()) {
            // The loop ends without a further write once the load is done, and a load by name
            // leaves the value untouched.
            if (target.byIndex) _currentSceneLoadProgress = load->progress();
            co_await NextFrame{};
        }
    }
    // The scene is looked up after loading. As the old one is already unloaded, reloading the same
    // index finds the new copy.
    Scene scene = load != nullptr ? LoadedScene(target) : Scene();
    if (scene.IsValid()) {
        Routine setUp = SetUp(scene, init, withoutTransition);
        co_await setUp;
    } else if (!withoutTransition) {
        // Nothing to show: the old scene is gone and the screen is uncovered again.
        Routine hide = ShowTransition(false);
        co_await hide;
    }
}

Routine SceneService::Preparation(bool withoutTransition) {
    if (!withoutTransition) {
        Routine show = ShowTransition(true);
        co_await show;
    }
    // The game is shut down while its scene is still loaded, and after the overlay has covered the
    // screen.
    if (IGameService* game = Services::Game()) game->DeInit();
    if (_currentBuildIndex != -1) {
        AsyncOperation* unload = SceneManager::UnloadSceneAsync(_currentBuildIndex);
        while (unload != nullptr && !unload->isDone()) co_await NextFrame{};
        // Cleared only after the unload has finished, so until then readers still get the old
        // index.
        _currentBuildIndex = -1;
    }
}

// Index and name are stored before the event so that its listeners read the new scene; the game
// starts after them, and the overlay lifts last.
Routine SceneService::SetUp(Scene scene, bool init, bool withoutTransition) {
    SceneManager::SetActiveScene(scene);
    // Taken from the scene itself, which gives a load by name a valid index for the next unload.
    _currentBuildIndex = scene.buildIndex();
    _currentSceneName = scene.name();
    ServicesEvents::SceneLoaded();
    if (init) {
        if (IGameService* game = Services::Game()) game->Init();
    }
    if (!withoutTransition) {
        Routine hide = ShowTransition(false);
        co_await hide;
    }
}

Routine SceneService::ShowTransition(bool show) {
    IUIController* ui = Services::UI();
    ITransitionController* transition = ui != nullptr ? ui->Transition() : nullptr;
    // Without a UI or an overlay the load goes on uncovered and without the fade's delay.
    if (transition == nullptr) co_return;
    Routine fade = transition->Show(show, TRANSITION_DURATION);
    co_await fade;
}

bool SceneService::CanBeLoaded(const Target& target) {
    return target.byIndex ? SceneManager::CanStreamedLevelBeLoaded(target.buildIndex)
                          : SceneManager::CanStreamedLevelBeLoaded(target.name);
}

Scene SceneService::LoadedScene(const Target& target) {
    if (target.byIndex) return SceneManager::GetSceneByBuildIndex(target.buildIndex);
    // The string may be a scene's name or its path; the name is tried first.
    Scene scene = SceneManager::GetSceneByName(target.name);
    return scene.IsValid() ? scene : SceneManager::GetSceneByPath(target.name);
}

bool SceneService::IsGameScene() const { return _currentBuildIndex >= EngineConstants::START_LEVEL_INDEX; }

bool SceneService::IsMenuScene() const { return _currentBuildIndex == EngineConstants::MAIN_MENU_LEVEL_INDEX; }

// Changes only the record and loads nothing. The next load will unload the scene with the given
// index, or none if it is -1.
void SceneService::OvverideCurrentScene(std::string sceneName, int buildIndex) {
    _currentSceneName = std::move(sceneName);
    _currentBuildIndex = buildIndex;
}

int SceneService::Count() const { return SceneManager::sceneCountInBuildSettings(); }

std::vector<GameObject*> SceneService::GetRootGameObjects() const {
    return SceneManager::GetActiveScene().GetRootGameObjects();
}

}  // namespace Vantu
