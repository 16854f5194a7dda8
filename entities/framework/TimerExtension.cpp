/*
 * Allocates a timer whose constructor starts it; dropping the last shared pointer destroys the
 * timer together with its stored callback.
 */
#include "entities/framework/TimerExtension.h"

#include <utility>

namespace Vantu::Entities {

std::shared_ptr<EntityTimer> TimerExtension::StartEntityTimer(MortalEntity* host, float time,
                                                               std::function<void()> callback, bool repeat) {
    return std::make_shared<EntityTimer>(host, time, std::move(callback), repeat);
}

}  // namespace Vantu::Entities
