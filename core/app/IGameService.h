#pragma once

namespace Vantu {

/// The flow of a game from menu to battle and back, as far as the scene
/// service and the battle entities call it. The battle flags answer "not
/// yet" unless an implementation overrides them.
// STAND-IN: game service
class IGameService {
public:
    virtual ~IGameService() = default;
    /// Raises `OnInit` and shows the first screen of the loaded scene.
    virtual void Init() = 0;
    /// Raises `OnDeInit` before the current content scene is unloaded.
    virtual void DeInit() = 0;
    /// The player's level (from the game save record).
    virtual int Level() const = 0;
    /// Set once the battle's result is decided; target searches then drop every target.
    virtual bool IsGameOver() const { return false; }
    /// Set once per battle when it is over; spawners stop spawning.
    virtual bool IsBattleOver() const { return false; }
    /// Set while the current level's game runs (from its start until the next
    /// level loads); a created character is announced only then.
    virtual bool IsLevelStarted() const { return false; }
};

}  // namespace Vantu
