/*
 * Runs the visible start-up as a chain of coroutines. Start checks the services and launches
 * SplashRoutine, which awaits the splash scene, the remote configuration and the pools in turn,
 * then shows either the update popup or the main menu. The loading steps report through the shared
 * _progressions map, while LoadingBarRoutine runs alongside and turns that map into the bar's
 * value once a frame. _splashHidden is set near the end and lets that loop stop.
 */
#include "app/Bootstrap.h"

#include "core/app/EngineConstants.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/remote/IRemoteService.h"
#include "core/config/remote/RemoteService.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/services/pools/IPoolService.h"
#include "core/util/Debug.h"
#include "core/util/ExtensionMethods.h"
#include "core/managers/PurchasesManager.h"
#include "core/services/ui/IUIController.h"
#include "ui/popups/SplashUI.h"
#include "ui/popups/UpdateUI.h"

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>
#include <engine/render/ScalableBufferManager.h>
#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/PublisherSdk.h>

namespace Vantu {

namespace {
// Null until Awake has run, so Instance() can return null before that.
StaticSlot<IBootstrap*> g_instance("Bootstrap", nullptr);

// 0.05 seconds gives 20 fixed steps per second of game time.
constexpr float FIXED_STEP = 0.05f;
constexpr float RENDER_SCALE = 0.85f;

// Looked up afresh at each use. Null when there is no UI service, so callers test the result
// before touching the screen.
UI::SplashUI* Splash() {
    IUIController* ui = Services::UI();
    return ui != nullptr ? ui->GetScreen<UI::SplashUI>() : nullptr;
}
}  // namespace

IBootstrap* Bootstrap::Instance() { return *g_instance; }

void Bootstrap::Awake() {
    g_instance = this;
}

void Bootstrap::Start() {
    Time::SetFixedDeltaTime(FIXED_STEP);
    ScalableBufferManager::ResizeBuffers(RENDER_SCALE, RENDER_SCALE);
    // The splash routine drives the services scene's services; a build list
    // that loads the bootstrap without them stops here instead of crashing.
    if (Services::Scene() == nullptr || Services::Pools() == nullptr || Services::Remote() == nullptr) {
        Debug::LogError("Bootstrap: the services scene is not loaded, so start-up cannot go on");
        return;
    }
    StartRoutine(SplashRoutine());
}

Routine Bootstrap::SplashRoutine() {
    // Started but not awaited, so the bar moves while the steps below wait.
    StartRoutine(LoadingBarRoutine());
    if (UI::SplashUI* splash = Splash()) splash->Show(false);
    Routine splashLoad = Services::Scene()->LoadScene(EngineConstants::SPLASH_LEVEL_INDEX, false, true);
    co_await splashLoad;
    Debug::Log("Bootstrap: splash scene loaded");

    if (GameObject* splashObject = _splashObject.Get()) splashObject->SetActive(false);
    Routine remote = Timed(RemoteWait(), "Remote");
    co_await remote;

    // Not awaited directly: the condition below watches the progress map, which PoolPreload fills.
    // The preload begins only once the remote configuration has been waited for.
    StartRoutine(Timed(PoolPreload(), "Pool"));
    WaitUntil loaded([this] { return RemoteAndPoolsLoaded(); });
    co_await loaded;
    Debug::Log("Bootstrap: remote configuration ready and pools preloaded");

    const int updateNeeded = Services::Remote()->GetRemoteVariables()->GetIntValue(
        Remote::RemoteVariables::RemoteIntValue::UpdateNeeded, 0);
    // Any value other than 0 puts the popup in place of the menu scene. SceneLoad then stays at 0,
    // so with the other two at 1 the bar rests at 2/3 and its loop ends through _splashHidden.
    if (updateNeeded != 0) {
        Debug::Log("Bootstrap: update needed, showing the update popup");
        Services::UI()->ShowPopup<UI::UpdateUI>();
    } else {
        Routine menu = MenuSceneLoad();
        co_await menu;
        Debug::Log("Bootstrap: main menu reached");
    }

    Managers::PurchasesManager::Initialize();
    PublisherSdk::Instance().ReportAppLoaded();
    if (UI::SplashUI* splash = Splash()) splash->Hide(false);
    _splashHidden = true;
    Debug::Log("Bootstrap: start-up finished");
}

Routine Bootstrap::LoadingBarRoutine() {
    const float count = static_cast<float>(_progressions.size());
    float load = 0.0f;
    // Ends at a full bar, or once the splash screen is gone: a hidden bar needs no updates.
    while (!_splashHidden) {
        float sum = 0.0f;
        for (const auto& [type, value] : _progressions) sum += value;
        // Each step weighs the same: with remote at 1, pools at 0.5 and the scene at 0, the bar
        // stands at 1.5 / 3 = 0.5.
        load = sum / count;
        if (UI::SplashUI* splash = Splash()) splash->UpdateBarValue(load);
        co_await NextFrame{};
        // Tested after the bar was updated, so a full bar is passed to the screen before the loop
        // ends.
        if (load >= 1.0f) break;
    }
}

Routine Bootstrap::RemoteWait() {
    // Read from the service's own instance: the locator is not asked here.
    WaitWhile notReady([] {
        IRemoteService* remote = RemoteService::Instance();
        return remote == nullptr || !remote->Inited();
    });
    co_await notReady;
    _progressions[ProgressType::RemoteLoad] = 1.0f;
}

Routine Bootstrap::PoolPreload() {
    IPoolService* pools = Services::Pools();
    pools->UpdatePools(true);
    float progress = 0.0f;
    // The value is stored before it is tested, so the final 1.0 reaches the map.
    // RemoteAndPoolsLoaded depends on that to let SplashRoutine go on.
    do {
        progress = pools->PoolsLoadProgress();
        _progressions[ProgressType::PoolLoad] = progress;
        co_await NextFrame{};
    } while (progress < 1.0f);
}

Routine Bootstrap::MenuSceneLoad() {
    ISceneService* scenes = Services::Scene();
    scenes->LoadMainMenuScene(true);
    _progressions[ProgressType::SceneLoad] = scenes->CurrentSceneLoadProgress();
    co_await NextFrame{};
    // The scene service's own answer ends the wait, not a progress of 1.
    while (!scenes->IsMenuScene()) {
        _progressions[ProgressType::SceneLoad] = scenes->CurrentSceneLoadProgress();
        co_await NextFrame{};
    }
}

// Both parameters are taken by value, so the coroutine frame keeps them alive while the wrapped
// routine is awaited. The time is real time and includes the frames spent waiting.
Routine Bootstrap::Timed(Routine routine, std::string name) {
    const float started = Time::realtimeSinceStartup();
    co_await routine;
    const float elapsed = Time::realtimeSinceStartup() - started;
    Debug::Log(ExtensionMethods::Format("<b><color=#FF0000>{0}:</color></b> load time: {1}", name, elapsed));
}

bool Bootstrap::RemoteAndPoolsLoaded() const {
    // at() throws on a missing key, so both entries must exist from the start; the map's
    // initializer seeds them with 0.
    return _progressions.at(ProgressType::RemoteLoad) >= 1.0f && _progressions.at(ProgressType::PoolLoad) >= 1.0f;
}

}  // namespace Vantu
