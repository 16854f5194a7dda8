#pragma once
#include "core/app/IGameService.h"
#include "core/services/tweens/Tween.h"
#include "core/types/AvatarInfo.h"

#include <engine/core/Behaviour.h>

#include <optional>
#include <string>
#include <vector>

namespace Vantu::Entities {
class ArmyController;
class Tower;
}  // namespace Vantu::Entities

namespace Vantu {

/// Runs a game from the menu's battle button to the return to the menu. It
/// lives in the services scene for the whole run: it initialises every scene
/// loaded with initialisation, starts the match making and the pre-game,
/// starts the battle, ends a tower battle when a capture leaves one side with
/// towers, declares the result (the first of victory and defeat, once per
/// battle), runs the castle-looting countdown and the delayed finish screens,
/// loads the next level, keeps the current match's opponent and drives the
/// save queue one record per frame. The level sequences end the other kinds
/// of battle through BattleOver, Victory and Defeat.
///
/// Leaving a battle scene ends that battle here too: DeInit stops the
/// battle's routines and the shield-broken delay, so nothing of it runs on
/// in the next scene.
class GameService : public Behaviour, public IGameService {
public:
    /// The service, set when its object is created; null before and after.
    static GameService* Instance();

    int Level() const override;
    bool IsGameLoaded() const override { return _applicationLoaded; }
    bool IsLevelStarted() const override { return _levelStarted; }
    bool IsGameOver() const override { return _gameOver; }
    bool IsBattleOver() const override { return _battleOver; }
    bool IsVictory() const override { return _victory; }
    bool IsSurrender() const override { return _surrender; }
    GameOverResult LastGameOverResult() const override { return _lastGameOverResult; }

    EnemyAvatarInfo* GetEnemyAvatar() override;
    void CreateEnemyAvatar() override;
    std::vector<MortalEntityType> GetEnemyCards() override;

    void Init() override;
    void DeInit() override;
    void StartMatchMaking() override;
    void StartRevengeBattle(const EnemyAvatarInfo& enemyAvatar) override;
    void StartPreGame() override;
    void StartGame() override;
    void BattleOver(bool levelTimerEnded) override;
    void Victory() override;
    void Defeat() override;
    void Surrender() override;
    void Restart() override;
    void LoadNextLevel() override;
    void DisableObjectsInLevel() override;
    void UpdateEnemyData() override;

    const char* TypeName() const override { return "GameService"; }

protected:
    void Awake() override;
    Routine StartAsRoutine() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // Match making.
    void OfferNoAdsOrShowMatchMaking();
    void ShowMatchMaking();
    void NoAdsOfferOpenShop();
    bool IsNoAdsOfferDue() const;

    // The end of a tower battle and the result.
    void OnTowerCaptured(Entities::Tower* tower);
    bool CheckGameOver(Entities::ArmyController*& winner) const;
    void KillAllBut(ArmyType winnerSide) const;
    void BreakShield(Entities::Tower* tower);
    Routine CastleLootingDelay(float time);
    Routine DelayedFinish(bool victory);
    /// Starts a routine that belongs to the current battle: DeInit stops it.
    void StartBattleRoutine(Routine routine);
    void StopBattle();

    /// A battle scene is the current content scene.
    static bool IsGameScene();
    Routine DelayedInit();
    Routine PreGame();

    // Debug builds.
    Routine DebugCoroutine();
    bool DebugStep();
    void DebugBattleKeys();
    static bool DebugToggleAsked();
    void ToggleDebugPopup();
    void PopupQueueTest();

    GameOverResult _lastGameOverResult = GameOverResult::None;
    bool _gameOver = false;
    bool _battleOver = false;
    bool _victory = false;
    bool _surrender = false;
    bool _levelStarted = false;
    bool _applicationLoaded = false;
    /// A capture has ended this battle: later captures (during the looting
    /// countdown) change nothing.
    bool _endedByCapture = false;
    std::optional<EnemyAvatarInfo> _enemyAvatar;
    std::vector<MortalEntityType> _enemyCards;

    std::vector<RoutineHandle> _battleRoutines;
    TweenPtr _shieldBrokenDelay;
    /// The popup-queue test's choice text.
    std::string _noAdsTestResult;
};

}  // namespace Vantu
