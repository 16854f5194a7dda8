/*
 * Sets up the scenes at start-up: the services and UI scenes are loaded around the first scene, at
 * once or from a sceneLoaded handler that removes itself. Started from the bootstrap scene, they
 * join it. Started from another scene, they replace it, and that scene is then loaded again beside
 * them and made active.
 */
#include "app/RuntimeInit.h"

#include "core/app/EngineConstants.h"
#include "core/managers/FeedbackManager.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/scene/Scene.h>
#include <engine/scene/SceneManager.h>

#include <string>

namespace Vantu {

namespace {
// The content scene the app was opened in, waiting to become active again.
StaticSlot<std::string> g_reopenedPath("RuntimeInit");

}  // namespace

void RuntimeInit::Init() {
    Scene active = SceneManager::GetActiveScene();
    // A negative build index does not count as a first scene; set-up then waits for a loaded scene
    // whose index is 0 or more.
    if (active.buildIndex() >= 0) {
        SceneSetUp(active, LoadSceneMode::Single);
        return;
    }
    SceneManager::sceneLoaded += STATIC_HANDLER(RuntimeInit::SceneSetUp);
}

void RuntimeInit::SceneSetUp(Scene loaded, LoadSceneMode) {
    if (loaded.buildIndex() < 0) return;
    // Stop listening first: the immediate loads below announce their scenes
    // before they return, which would run this set-up again.
    SceneManager::sceneLoaded -= STATIC_HANDLER(RuntimeInit::SceneSetUp);

    Scene active = SceneManager::GetActiveScene();
    // Copied before the Single load below replaces this scene.
    const std::string activePath = active.path();
    const bool fromBootstrap = active.buildIndex() == EngineConstants::BOOTSTRAP_LEVEL_INDEX;

    SceneManager::LoadScene(EngineConstants::SERVICES_LEVEL_INDEX,
                            fromBootstrap ? LoadSceneMode::Additive : LoadSceneMode::Single);
    SceneManager::LoadScene(EngineConstants::UI_LEVEL_INDEX, LoadSceneMode::Additive);

    if (!fromBootstrap) {
        // Stored before the load, which can announce the scene before it returns.
        g_reopenedPath = activePath;
        SceneManager::sceneLoaded += STATIC_HANDLER(RuntimeInit::ReopenedSceneLoaded);
        SceneManager::LoadScene(activePath, LoadSceneMode::Additive);
    }

    Managers::FeedbackManager::Init();
}

void RuntimeInit::ReopenedSceneLoaded(Scene loaded, LoadSceneMode) {
    if (loaded.path() != *g_reopenedPath) return;
    SceneManager::SetActiveScene(loaded);
    SceneManager::sceneLoaded -= STATIC_HANDLER(RuntimeInit::ReopenedSceneLoaded);
    g_reopenedPath->clear();
}

}  // namespace Vantu
