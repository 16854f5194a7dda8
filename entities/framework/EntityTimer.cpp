#include "entities/framework/EntityTimer.h"

#include "entities/mortal/MortalEntity.h"

#include <utility>

namespace Vantu::Entities {

EntityTimer::EntityTimer(MortalEntity* host, float time, std::function<void()> callback, bool repeat) {
    Startimer(host, time, std::move(callback), repeat);
}

void EntityTimer::Startimer(MortalEntity* host, float time, std::function<void()> callback, bool repeat) {
    _timer.Stop();
    _host = host;
    _repeat = repeat;
    _cycleTime = time;
    _callback = std::move(callback);
    // A null host leaves the timer stopped with its time set.
    _timer.Start(host, time, repeat);
}

void EntityTimer::RestartTimer() {
    // Copied first: Startimer moves its argument into the field it is read from.
    std::function<void()> callback = _callback;
    Startimer(_host.Get(), _cycleTime, std::move(callback), _repeat);
}

void EntityTimer::Stop() { _timer.Stop(); }

bool EntityTimer::IsRunning() const { return _host.Get() != nullptr && _timer.IsRunning(); }

void EntityTimer::Fire() {
    if (!_callback) return;
    // A copy: the callback may restart this timer (which replaces the field)
    // or destroy it; nothing here touches the timer after the call.
    std::function<void()> callback = _callback;
    callback();
}

}  // namespace Vantu::Entities
