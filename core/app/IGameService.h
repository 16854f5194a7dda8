#pragma once
#include "core/types/EntityTypes.h"

#include <vector>

namespace Vantu {

struct EnemyAvatarInfo;

/// The result of the last battle.
enum class GameOverResult : int { None = 0, Defeat = 1, Victory = 2 };

/// The flow of a game from the menu's battle button to the return to the
/// menu: scene initialisation, match making, the pre-game, the battle's
/// start, its end and the next level. Reached through `Services::Game()`;
/// the battle flow's GameService implements it. Operations other than
/// Init, DeInit and Level answer "not yet" and do nothing unless an
/// implementation overrides them, so a test's small fake needs only those.
class IGameService {
public:
    virtual ~IGameService() = default;

    /// The player's story level (from the game save record, from 1).
    virtual int Level() const = 0;
    /// Init has run at least once.
    virtual bool IsGameLoaded() const { return false; }
    /// Set while the current level's game runs (from its start until the next
    /// level loads); a created character is announced only then.
    virtual bool IsLevelStarted() const { return false; }
    /// Set once the battle's result is decided; target searches then drop every target.
    virtual bool IsGameOver() const { return false; }
    /// Set once per battle when the fighting stops; spawners stop spawning.
    virtual bool IsBattleOver() const { return false; }
    virtual bool IsVictory() const { return false; }
    virtual bool IsSurrender() const { return false; }
    /// Always false.
    virtual bool SettingsOpened() const { return false; }
    virtual GameOverResult LastGameOverResult() const { return GameOverResult::None; }

    /// The opponent of the current match, made first when there is none.
    virtual EnemyAvatarInfo* GetEnemyAvatar() { return nullptr; }
    virtual void CreateEnemyAvatar() {}
    /// The opponent's cards of the current match (made on first ask, kept
    /// for the match).
    virtual std::vector<MortalEntityType> GetEnemyCards() { return {}; }

    /// Starts the game in a freshly loaded scene: raises `OnInit` and shows
    /// the scene's first screen.
    virtual void Init() = 0;
    /// Raises `OnDeInit` before the current content scene is unloaded.
    virtual void DeInit() = 0;
    virtual void StartMatchMaking() {}
    /// A match against `enemyAvatar` (a raider), who stays the opponent.
    virtual void StartRevengeBattle(const EnemyAvatarInfo& enemyAvatar) { (void)enemyAvatar; }
    virtual void StartPreGame() {}
    virtual void StartGame() {}
    /// Stops the fighting once per battle; `levelTimerEnded` also shows the
    /// battle-finish screen and the battle-over camera.
    virtual void BattleOver(bool levelTimerEnded) { (void)levelTimerEnded; }
    /// The first of Victory and Defeat in a battle is its result; later calls do nothing.
    virtual void Victory() {}
    virtual void Defeat() {}
    virtual void Surrender() {}
    virtual void Restart() {}
    virtual void LoadNextLevel() {}
    virtual void DisableObjectsInLevel() {}
    /// Forgets the opponent and the bot's last predicted level.
    virtual void UpdateEnemyData() {}
};

}  // namespace Vantu
