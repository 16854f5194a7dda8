#include "entities/framework/EntityTimer.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>

#include <utility>

namespace Vantu::Entities {

EntityTimer::EntityTimer(MortalEntity* host, float time, std::function<void()> callback, bool repeat) {
    Startimer(host, time, std::move(callback), repeat);
}

EntityTimer::~EntityTimer() {
    *_alive = false;
    Stop();
}

void EntityTimer::Startimer(MortalEntity* host, float time, std::function<void()> callback, bool repeat) {
    Stop();
    _host = host;
    _isPaused = false;
    _repeat = repeat;
    _cycleTime = time;
    _currentTime = time;
    _callback = std::move(callback);
    ++_cycle;
    if (host != nullptr) _timerCoroutine = host->StartRoutine(Tick(_alive, _cycle));
}

void EntityTimer::RestartTimer() {
    // Copied first: Startimer moves its argument into the field it is read from.
    std::function<void()> callback = _callback;
    Startimer(_host.Get(), _cycleTime, std::move(callback), _repeat);
}

void EntityTimer::Stop() {
    if (MortalEntity* host = _host.Get()) host->StopRoutine(_timerCoroutine);
    _timerCoroutine = RoutineHandle{};
}

bool EntityTimer::IsRunning() const { return _host.Get() != nullptr && _timerCoroutine.IsRunning(); }

Routine EntityTimer::Tick(std::shared_ptr<bool> alive, unsigned cycle) {
    while (true) {
        co_await WaitForEndOfFrame{};
        if (!_isPaused) _currentTime -= Time::deltaTime();
        if (_currentTime > 0.0f) continue;
        if (_callback) {
            // A copy: the callback may restart this timer, which replaces the field.
            std::function<void()> callback = _callback;
            callback();
            // Destroyed, restarted or stopped by its own callback: this tick is
            // no longer the timer's routine and must not touch it.
            if (!*alive || _cycle != cycle || _timerCoroutine.empty()) co_return;
        }
        if (!_repeat) {
            _timerCoroutine = RoutineHandle{};
            co_return;
        }
    }
}

}  // namespace Vantu::Entities
