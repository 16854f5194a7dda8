/*
 * Carries the game from scene to scene and announces the steps through ServicesEvents. Init and
 * DeInit bracket a scene: Init clears the battle flags, announces the scene and leaves its first
 * screen to a routine, while DeInit stops the battle. PreGame loads the battle scene when needed,
 * StartGame opens the battle screen, and LoadNextLevel goes back to the menu. _levelStarted
 * outlives Init, so a reloaded level can be told from a new one.
 */
#include "battle/flow/GameService.h"

#include "battle/screens/GameUI.h"
#include "battle/screens/MatchMakingUI.h"
#include "battle/screens/PreGameUI.h"
#include "core/app/ILocationsService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/services/ads/IAdsService.h"
#include "core/services/audio/IAudioService.h"
#include "core/services/haptics/IFeedbackService.h"
#include "core/services/input/IInputService.h"
#include "core/services/navigation/INavigationService.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/input/Input.h>
#include <engine/input/KeyCode.h>
#include <engine/loop/Waits.h>
#include <engine/platform/Screen.h>

namespace Vantu {

namespace {

StaticSlot<GameService*> g_instance("GameService", nullptr);

/// The sleep timeouts: never while a battle runs, half a minute elsewhere.
constexpr int BATTLE_SLEEP_TIMEOUT = 0;
constexpr int MENU_SLEEP_TIMEOUT = 30;
/// How long the menu waits before it shows its first screen.
constexpr float MENU_SCREEN_DELAY = 0.1f;
/// The root object a finished level keeps active.
constexpr const char* CONSTANT_SCENE_OBJECTS = "ConstantSceneObjects";


void SetInputEnabled(bool enabled) {
    if (IInputService* input = Services::Input()) input->SetEnabled(enabled);
}

}  // namespace

bool GameService::IsGameScene() {
    // Without a scene service the answer is no, and Init then treats the scene as a menu.
    ISceneService* scene = Services::Scene();
    return scene != nullptr && scene->IsGameScene();
}

GameService* GameService::Instance() { return *g_instance; }

int GameService::Level() const { return GameStorage::Data().Level; }

// ---- scene start ------------------------------------------------------------------

void GameService::Awake() {
    g_instance = this;
    // Never taken off: the service lives for the whole run.
    GameEvents::OnTowerCaptured = GameEvents::OnTowerCaptured + HANDLER(this, GameService::OnTowerCaptured);
}

void GameService::OnDestroy() {
    // Emptied only while it still points here, so a service that has taken the slot since stays.
    if (*g_instance == this) g_instance = nullptr;
}

Routine GameService::StartAsRoutine() {
    const GameConfig* config = Configs::Get<GameConfig>();
    if (config != nullptr && config->IsDebug) StartRoutine(DebugCoroutine());
    // Saved settings are applied before the bootstrap check below, so they hold whichever way the
    // game was started.
    const GameStorage::GameStorageData& settings = GameStorage::Data();
    if (IFeedbackService* feedback = Services::Feedback()) feedback->SetEnabled(settings.HapticEnabled);
    if (IAudioService* audio = Services::Audio()) audio->SetMute(!settings.SoundEnabled);
    // Started by the bootstrap: the scene service initialises the first scene it loads.
    if (Services::Boot() != nullptr) co_return;
    co_await NextFrame{};
    Init();
}

void GameService::Init() {
    _gameOver = false;
    _battleOver = false;
    _victory = false;
    _surrender = false;
    _endedByCapture = false;
    // Subscribers still read the last battle's result; a battle scene then starts afresh.
    ServicesEvents::Init();
    _applicationLoaded = true;
    if (IsGameScene()) {
        Screen::SetSleepTimeout(BATTLE_SLEEP_TIMEOUT);
        _lastGameOverResult = GameOverResult::None;
    } else {
        // The last result is left alone here, so the menu can still read it.
        Screen::SetSleepTimeout(MENU_SLEEP_TIMEOUT);
    }
    SetInputEnabled(true);
    StartRoutine(DelayedInit());
}

Routine GameService::DelayedInit() {
    co_await NextFrame{};
    if (IAudioService* audio = Services::Audio()) audio->InitLevelMusic();
    if (IsGameScene()) {
        IUIController* ui = Services::UI();
        if (ui == nullptr) co_return;
        ui->ChangeScreen<UI::PreGameUI>(true);
        // The match making started in the menu stays drawn over the pre-game screen.
        UI::MatchMakingUI* matchMaking = ui->GetPopup<UI::MatchMakingUI>();
        if (matchMaking != nullptr && matchMaking->gameObject()->activeSelf()) {
            matchMaking->transform()->SetAsLastSibling();
        }
        co_return;
    }
    co_await WaitForSeconds{MENU_SCREEN_DELAY};
    IUIController* ui = Services::UI();
    // Another screen may have opened during the wait; the menu must not replace it.
    if (ui != nullptr && ui->GetCurrentScreen() == nullptr) ui->ChangeScreen(PanelKind::Menu, true);
}

void GameService::DeInit() {
    ServicesEvents::DeInit();
    // Comes before the early return, so a battle left without a result is stopped as well.
    StopBattle();
    // An unfinished game keeps its opponent. The load in PreGame passes through here on the way
    // from menu to battle, and clearing then would lose an opponent already set. Init resets this
    // flag, so it has to be read before the next Init.
    if (!_gameOver) return;
    _enemyAvatar.reset();
    _enemyCards.clear();
}

// ---- pre-game, start, reloads -------------------------------------------------------

void GameService::StartPreGame() { StartRoutine(PreGame()); }

Routine GameService::PreGame() {
    ISceneService* scene = Services::Scene();
    ILocationsService* locations = Services::Locations();
    // In a battle scene already, or with no scene or locations service, nothing is loaded and the
    // pre-game is still announced below.
    if (scene != nullptr && !scene->IsGameScene()) {
        if (locations == nullptr) {
            Debug::LogError("GameService: no locations service names the battle scene; the pre-game stays here");
        } else {
            // The load de-initialises this scene and initialises the battle before it returns.
            Routine load = scene->LoadScene(locations->GetCurrentLocationSceneName(), true, true);
            co_await load;
        }
    }
    ServicesEvents::PreGame();
    if (IAdsService* ads = Services::Ads()) ads->HideBanner();
}

void GameService::StartGame() {
    // The argument is true for the first start of a level and false for one after Restart, so the
    // flag is read here before it is set below.
    ServicesEvents::StartGame(!_levelStarted);
    if (IUIController* ui = Services::UI()) ui->ChangeScreen<UI::GameUI>(false);
    _levelStarted = true;
    if (INavigationService* navigation = Services::Navigation()) navigation->Init();
}

void GameService::Restart() {
    if (ISceneService* scene = Services::Scene()) scene->LoadSceneCoroutine(scene->CurrentBuildIndex(), true);
}

void GameService::LoadNextLevel() {
    // Listeners to the first event still find the level started, listeners to the second do not;
    // the scene load comes last.
    Raise(ServicesEvents::OnCurrentLevelUnloaded);
    _levelStarted = false;
    Raise(ServicesEvents::OnNextLevelLoaded);
    if (ISceneService* scene = Services::Scene()) scene->LoadMainMenuScene(false);
}

void GameService::DisableObjectsInLevel() {
    ISceneService* scene = Services::Scene();
    if (scene == nullptr) return;
    // Only the names of root objects are compared, so an object of that name deeper down does not
    // keep its root active.
    for (GameObject* root : scene->GetRootGameObjects()) {
        if (root->name() != CONSTANT_SCENE_OBJECTS) root->SetActive(false);
    }
}

// ---- per frame and quit ---------------------------------------------------------------

void GameService::Update() {
    ServicesEvents::GameUpdate();
    Storages::UpdateSaveQueue();
    if (Input::GetKeyDown(KeyCode::M)) PopupQueueTest();
}

void GameService::OnApplicationQuit() { ServicesEvents::ApplicationQuit(); }

}  // namespace Vantu
