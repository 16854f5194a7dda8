#pragma once
#include "core/events/EventsContainerInfo.h"

#include <string>
#include <vector>

namespace Vantu {

/// Enumerates the events containers and their event names: the events
/// registry creates the events from it, and tools list the names.
class EventsExtension {
public:
    /// The event hubs, in declaration order: ServicesEvents, GameEvents.
    static const std::vector<const EventsContainerInfo*>& GetEventContainers();
    /// Every event field's name, container by container, each in declaration order.
    static std::vector<std::string> GetAppEventsNames();
    /// The names of GetAppEventsNames() that contain `match`, ignoring case, in the same order.
    static std::vector<std::string> GetAppEventsNamesSorted(const std::string& match);
};

}  // namespace Vantu
