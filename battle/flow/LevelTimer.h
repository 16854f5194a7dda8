#pragma once
#include "core/entity/Entity.h"

#include <engine/loop/Routine.h>

#include <functional>

namespace Vantu::Flow {

/// The level's countdown, on the level sequence's object. The level timer
/// part starts it at the first entity created after the part shows and
/// stops it when the part goes away; a battle without the UI scene has no
/// countdown unless something starts it. It counts whole seconds of scaled
/// game time, raising GameEvents.OnLevelTimerTick with the seconds left
/// each second and OnLevelTimerEnded once it reaches 0. It also stops when
/// the battle is over, so a timer that runs out after the result does not
/// end the battle a second time.
class LevelTimer : public Entity {
public:
    /// The countdown of the loaded level's sequence; null outside a battle.
    static LevelTimer* Current();

    void Subscribe() override;
    void Unsubscribe() override;

    /// Starts the countdown from `duration` seconds (rounded, halves to
    /// even), restarting one under way. `onTime` is shown each value,
    /// the first at once and each later one before its tick is raised.
    void StartTimer(float duration, std::function<void(int)> onTime = {});
    void StopTimer();
    bool IsRunning() const { return _running; }

protected:
    void Start() override { Subscribe(); }

private:
    void OnBattleOver() { StopTimer(); }
    void Show(int seconds);
    Routine Countdown(int seconds);

    RoutineHandle _countdown;
    std::function<void(int)> _onTime;
    bool _running = false;
};

}  // namespace Vantu::Flow
