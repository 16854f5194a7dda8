#include "battle/flow/LevelTimer.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/LevelsManager.h"

#include <engine/loop/Waits.h>

#include <cmath>

namespace Vantu::Flow {

namespace {
constexpr int FIRST_TIMED_LEVEL = 3;
}  // namespace

bool LevelTimer::LevelHasTimer() {
    using Managers::LevelsManager;
    if (LevelsManager::IsBonusLevel() || LevelsManager::IsDefenseLevel()) return true;
    if (!LevelsManager::IsDefaultLevel() && !LevelsManager::IsPvPLevel()) return false;
    const IGameService* game = Services::Game();
    return game != nullptr && game->Level() >= FIRST_TIMED_LEVEL && LevelsManager::GetLevelDuration() > 0.0f;
}

void LevelTimer::Subscribe() {
    Entity::Subscribe();
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame + HANDLER(this, LevelTimer::OnStartGame);
    ServicesEvents::OnBattleOver = ServicesEvents::OnBattleOver + HANDLER(this, LevelTimer::OnBattleOver);
}

void LevelTimer::Unsubscribe() {
    Entity::Unsubscribe();
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame - HANDLER(this, LevelTimer::OnStartGame);
    ServicesEvents::OnBattleOver = ServicesEvents::OnBattleOver - HANDLER(this, LevelTimer::OnBattleOver);
}

void LevelTimer::OnStartGame(bool initial) {
    (void)initial;
    if (LevelHasTimer()) StartTimer(Managers::LevelsManager::GetLevelDuration());
}

void LevelTimer::StartTimer(float duration) {
    StopTimer();
    _running = true;
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    _countdown = StartRoutine(Countdown(static_cast<int>(std::nearbyint(duration))));
}

void LevelTimer::StopTimer() {
    StopRoutine(_countdown);
    _running = false;
}

Routine LevelTimer::Countdown(int seconds) {
    while (_running) {
        co_await WaitForSeconds{1.0f};
        --seconds;
        Raise(GameEvents::OnLevelTimerTick, seconds);
        if (seconds < 1) {
            _running = false;
            Raise(GameEvents::OnLevelTimerEnded);
        }
    }
}

}  // namespace Vantu::Flow
