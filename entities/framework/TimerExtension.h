#pragma once
#include "entities/framework/EntityTimer.h"

#include <functional>
#include <memory>

namespace Vantu::Entities {

/// The one way battle entities make their timers.
class TimerExtension {
public:
    /// A new timer on `host`, already running (see EntityTimer::Startimer).
    static std::shared_ptr<EntityTimer> StartEntityTimer(MortalEntity* host, float time,
                                                         std::function<void()> callback, bool repeat);
};

}  // namespace Vantu::Entities
