#include "battle/flow/LevelTimer.h"

#include "battle/flow/LevelSequence.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"

#include <engine/loop/Waits.h>

#include <cmath>

namespace Vantu::Flow {

LevelTimer* LevelTimer::Current() {
    auto* sequence = dynamic_cast<LevelSequence*>(LevelSequence::Instance());
    return sequence != nullptr ? sequence->GetComponent<LevelTimer>() : nullptr;
}

void LevelTimer::Subscribe() {
    Entity::Subscribe();
    ServicesEvents::OnBattleOver = ServicesEvents::OnBattleOver + HANDLER(this, LevelTimer::OnBattleOver);
}

void LevelTimer::Unsubscribe() {
    Entity::Unsubscribe();
    ServicesEvents::OnBattleOver = ServicesEvents::OnBattleOver - HANDLER(this, LevelTimer::OnBattleOver);
}

void LevelTimer::StartTimer(float duration, std::function<void(int)> onTime) {
    StopTimer();
    _onTime = std::move(onTime);
    _running = true;
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    const int seconds = static_cast<int>(std::nearbyint(duration));
    Show(seconds);
    _countdown = StartRoutine(Countdown(seconds));
}

void LevelTimer::StopTimer() {
    StopRoutine(_countdown);
    _running = false;
    _onTime = nullptr;
}

void LevelTimer::Show(int seconds) {
    // A copy: the display may stop or restart the countdown while it is called.
    const std::function<void(int)> show = _onTime;
    if (show) show(seconds);
}

Routine LevelTimer::Countdown(int seconds) {
    while (_running) {
        co_await WaitForSeconds{1.0f};
        --seconds;
        Show(seconds);
        if (!_running) break;  // the display went away meanwhile
        Raise(GameEvents::OnLevelTimerTick, seconds);
        if (seconds < 1) {
            _running = false;
            Raise(GameEvents::OnLevelTimerEnded);
        }
    }
}

}  // namespace Vantu::Flow
