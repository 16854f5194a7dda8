// The end of a battle: the capture check of a tower battle, the looting
// countdown, battle over, the result (first of victory and defeat wins),
// surrender and the delayed finish screens.

#include "battle/flow/GameService.h"

#include "battle/cameras/GameCameras.h"
#include "battle/screens/BattleFinishUI.h"
#include "battle/screens/CastleLootingUI.h"
#include "battle/screens/DefeatUI.h"
#include "battle/screens/VictoryUI.h"
#include "core/app/BattleSequence.h"
#include "core/app/FrontLine.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/CastleLootingManager.h"
#include "core/managers/InGameDebugUI.h"
#include "core/managers/InvasionsManager.h"
#include "core/managers/LevelsManager.h"
#include "core/managers/StatisticManager.h"
#include "core/services/ads/IAdsService.h"
#include "core/services/input/IInputService.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/tweens/TweensHost.h"
#include "core/services/ui/IUIController.h"
#include "core/util/Debug.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/mortal/Tower.h"

#include <engine/core/Ref.h>
#include <engine/core/Transform.h>
#include <engine/loop/Waits.h>

#include <algorithm>
#include <string>

namespace Vantu {

using Managers::ArmyManager;

namespace {

/// Each wait of the looting countdown, in scaled seconds.
constexpr float LOOTING_STEP = 1.0f;

void KillAll(ArmyType side) {
    if (Entities::ArmyController* army = Entities::ArmyExtensions::GetArmyController(side)) army->KillAllEntities();
}

// A null target is passed on to the cameras as it is; both callers can produce one.
void EnableGameOverCamera(Transform* target) {
    if (IGameCameras* cameras = GameCameras::Current()) cameras->EnableGameOverCamera(target);
}

template <class Screen>
void ChangeScreen(bool clearPrev) {
    if (IUIController* ui = Services::UI()) ui->ChangeScreen<Screen>(clearPrev);
}

// The pointer to member lets one function serve any float of the config. Without a config,
// FinishUiDelay and ShieldBrokeDelay both become 0 through their fallbacks.
float GameConfigValue(float GameConfig::*value, float fallback) {
    const GameConfig* config = Configs::Get<GameConfig>();
    return config != nullptr ? config->*value : fallback;
}

}  // namespace

// ---- a tower battle's end ---------------------------------------------------------

void GameService::OnTowerCaptured(Entities::Tower* tower) {
    Entities::ArmyController* winner = nullptr;
    // _gameOver stays false during the looting countdown, so _endedByCapture is what stops another
    // capture from ending the battle a second time.
    if (_gameOver || _endedByCapture || !CheckGameOver(winner)) return;
    // Set before the armies are killed, so a capture reported during the killing is already
    // ignored.
    _endedByCapture = true;
    // Nobody left with a tower: nobody's side is spared, and the player has not won.
    const ArmyType winnerSide = winner != nullptr ? winner->ArmyType() : ArmyType::Neutral;
    KillAllBut(winnerSide);
    EnableGameOverCamera(tower != nullptr ? tower->transform() : nullptr);
    // False, because the time-up screen and its camera belong to the level timer; the branches
    // below choose what is shown here.
    BattleOver(false);
    if (winnerSide != ArmyType::Player) {
        Defeat();
        return;
    }
    Raise(GameEvents::OnPreVictory);
    ILocationsService* locations = Services::Locations();
    const bool tutorial = locations != nullptr && locations->IsTutorialLevels();
    const bool shield = Managers::InvasionsManager::BotHasShield();
    // Looting is for non-tutorial battles, and a shield prevents it except on a journey level. A
    // tutorial battle with a shield goes to BreakShield, and one without goes straight to Victory.
    if (!tutorial && (!shield || Managers::LevelsManager::IsJourneyLevel())) {
        ChangeScreen<UI::CastleLootingUI>(true);
        // Victory comes from the end of this countdown, so _gameOver is still false while the
        // looting runs.
        StartBattleRoutine(CastleLootingDelay(Managers::CastleLootingManager::GetVictoryLootingTime()));
        Raise(GameEvents::OnCastleLootingStarted);
    } else if (shield) {
        BreakShield(tower);
    } else {
        Victory();
    }
}

// True once fewer than two sides hold a tower. The winner is meaningful only then: it is the one
// side left, or null when none is. With two sides the result is false and the winner is just the
// last one counted.
bool GameService::CheckGameOver(Entities::ArmyController*& winner) const {
    winner = nullptr;
    IBattleSequence* sequence = BattleSequence::Instance();
    // Without a tower battle's sequence there are no sides' towers to end it by.
    if (sequence == nullptr) return false;
    int sidesWithTowers = 0;
    for (const auto& [side, army] : ArmyManager::Armies()) {
        // Neutral towers never keep a battle going.
        if (side == ArmyType::Neutral || !sequence->HasTowersAliveByArmy(side)) continue;
        winner = army.get();
        ++sidesWithTowers;
    }
    return sidesWithTowers < 2;
}

void GameService::KillAllBut(ArmyType winnerSide) const {
    for (const auto& [side, army] : ArmyManager::Armies()) {
        if (side != winnerSide && army != nullptr) army->KillAllEntities();
    }
}

void GameService::BreakShield(Entities::Tower* tower) {
    Managers::InvasionsManager::ShowShieldBrokenPopup();
    Managers::StatisticManager::ResetUserSessionShieldsStreak();
    // Called before the tween host is looked up, so a missing host costs only the effect and the
    // later kill, not the win.
    Victory();
    TweensHost* host = Services::TweensHost();
    if (host == nullptr) return;
    // The tower may be destroyed during the delay. The particles are then skipped, while the
    // player's army is still killed.
    Ref<Entities::Tower> captured(tower);
    const float delay = GameConfigValue(&GameConfig::ShieldBrokeDelay, 0.0f);
    _shieldBrokenDelay = TweenExtensions::TweenDelay(host, delay)->OnComplete([captured] {
        if (Entities::Tower* live = captured.Get()) {
            Entities::TakePooledAt<Entities::CastleProtectedParticles>(live->transform()->position());
        }
        KillAll(ArmyType::Player);
    });
}

Routine GameService::CastleLootingDelay(float time) {
    float remaining = time;
    // The body runs at least once, so a time of 0 still waits one step. Part steps round up: 2.5
    // logs 2.5, 1.5 and 0.5 and takes three seconds.
    do {
        Debug::LogWarning(::Format("Looting.... {0}", remaining));
        remaining -= LOOTING_STEP;
        co_await WaitForSeconds{LOOTING_STEP};
    } while (remaining > 0.0f);
    Debug::LogWarning("Looting Completed!");
    // The filled bars are counted only now, after the countdown, and listeners hear of them before
    // Victory raises its own events.
    Raise(GameEvents::OnCastleLootingFinished, Managers::CastleLootingManager::LastFilledLootbarsCount());
    Victory();
}

// ---- battle over and the result ---------------------------------------------------

void GameService::BattleOver(bool levelTimerEnded) {
    // The first call decides. If the battle was already over, a later call with the timer flag set
    // no longer brings up the finish screen.
    if (_battleOver) return;
    _battleOver = true;
    if (IInputService* input = Services::Input()) input->SetEnabled(false);
    if (IAdsService* ads = Services::Ads()) ads->HideBanner();
    Managers::InGameDebugUI::StopTimer();
    ServicesEvents::BattleOver();
    if (!levelTimerEnded) return;
    ChangeScreen<UI::BattleFinishUI>(false);
    if (IGameCameras* cameras = GameCameras::Current()) cameras->EnableBattleOverCamera();
}

void GameService::Victory() {
    // Shared with Defeat: whichever runs first sets _gameOver, and the other then returns without
    // events or a screen.
    if (_gameOver) return;
    _lastGameOverResult = GameOverResult::Victory;
    _victory = true;
    // Set before the events go out, so a listener that calls Victory or Defeat in response changes
    // nothing.
    _gameOver = true;
    ServicesEvents::GameOver();
    ServicesEvents::Victory();
    StartBattleRoutine(DelayedFinish(true));
}

void GameService::Defeat() {
    if (_gameOver) return;
    // Only a story level's defeat is remembered; other kinds leave the last result.
    if (Managers::LevelsManager::IsDefaultLevel()) _lastGameOverResult = GameOverResult::Defeat;
    _gameOver = true;
    ServicesEvents::GameOver();
    ServicesEvents::Defeat();
    StartBattleRoutine(DelayedFinish(false));
}

void GameService::Surrender() {
    // Only a started battle without a result can be given up.
    if (!_levelStarted || _gameOver) return;
    // Set before the army is killed, so code that reacts to those deaths already sees the
    // surrender.
    _surrender = true;
    KillAll(ArmyType::Player);
    IFrontLine* frontLine = FrontLine::Instance();
    EnableGameOverCamera(frontLine != nullptr ? frontLine->GameCameraTarget() : nullptr);
    ServicesEvents::Surrender();
    // Does nothing if the deaths above have already led to a result.
    Defeat();
}

Routine GameService::DelayedFinish(bool victory) {
    const float delay = GameConfigValue(&GameConfig::FinishUiDelay, 0.0f);
    co_await WaitForSeconds{delay};
    // The scene is cleared after the delay and before the screen changes, so the battle stays
    // visible for FinishUiDelay seconds.
    ServicesEvents::ClearScene();
    if (victory) {
        ChangeScreen<UI::VictoryUI>(false);
        // Moves on to the next loot data after a win only, once the victory screen has been asked
        // for.
        Managers::CastleLootingManager::IncreaseLootDataId();
    } else {
        ChangeScreen<UI::DefeatUI>(false);
    }
}

// ---- the battle's own routines -------------------------------------------------------

void GameService::StartBattleRoutine(Routine routine) {
    // Drops finished handles so the list does not grow over a long session. A routine that starts
    // another, as the looting countdown does through Victory, is still running and keeps its
    // handle.
    std::erase_if(_battleRoutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    _battleRoutines.push_back(StartRoutine(std::move(routine)));
}

// Ends whatever the battle left waiting, so a pending countdown or finish screen cannot fire after
// the battle is left. The shield delay is a tween outside the routine list and is stopped
// separately.
void GameService::StopBattle() {
    for (RoutineHandle& handle : _battleRoutines) StopRoutine(handle);
    _battleRoutines.clear();
    if (_shieldBrokenDelay != nullptr) {
        _shieldBrokenDelay->Stop();
        _shieldBrokenDelay.reset();
    }
}

}  // namespace Vantu
