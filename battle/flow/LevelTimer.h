#pragma once
#include "core/entity/Entity.h"

#include <engine/loop/Routine.h>

namespace Vantu::Flow {

/// The level's countdown, on the level sequence's object so that it runs
/// with or without the UI scene: from the game's start on levels that have
/// a timer, it counts the level's duration down in scaled seconds, raising
/// GameEvents.OnLevelTimerTick with the seconds left each second and
/// OnLevelTimerEnded at 0. It stops when the battle is over and ends with
/// the scene.
// STAND-IN: battle screens (the timer part will start it at the first entity after it shows)
class LevelTimer : public Entity {
public:
    /// Bonus and defense levels; default and PvP levels from level 3 with a duration above 0.
    static bool LevelHasTimer();

    void Subscribe() override;
    void Unsubscribe() override;

    /// Starts the countdown from `duration` (rounded, halves to even) seconds.
    void StartTimer(float duration);
    void StopTimer();
    bool IsRunning() const { return _running; }

protected:
    void Start() override { Subscribe(); }

private:
    void OnStartGame(bool initial);
    void OnBattleOver() { StopTimer(); }
    Routine Countdown(int seconds);

    RoutineHandle _countdown;
    bool _running = false;
};

}  // namespace Vantu::Flow
