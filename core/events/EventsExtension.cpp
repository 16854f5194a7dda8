/*
 * Lists the event hubs and their event names by walking the table that each hub's ContainerInfo()
 * returns. GetEventContainers is the one place that names the hubs; both name lists are built from
 * it, the filtered one by way of the full one.
 */
#include "core/events/EventsExtension.h"

#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"

#include <algorithm>
#include <cctype>

namespace Vantu {

namespace {

std::string ToLower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for a negative char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

const std::vector<const EventsContainerInfo*>& EventsExtension::GetEventContainers() {
    // Built on the first call. The pointers stay valid because each ContainerInfo() returns a
    // static object.
    static const std::vector<const EventsContainerInfo*> containers{
        &ServicesEvents::ContainerInfo(),
        &GameEvents::ContainerInfo(),
    };
    return containers;
}

std::vector<std::string> EventsExtension::GetAppEventsNames() {
    std::vector<std::string> names;
    for (const EventsContainerInfo* container : GetEventContainers()) {
        for (const EventFieldInfo& field : container->fields) names.emplace_back(field.name);
    }
    return names;
}

std::vector<std::string> EventsExtension::GetAppEventsNamesSorted(const std::string& match) {
    const std::string needle = ToLower(match);
    std::vector<std::string> names;
    for (std::string& name : GetAppEventsNames()) {
        // Both sides are lower-cased, so "POPUP" finds OnPopupShowed. An empty match is found in
        // every name and keeps them all.
        if (ToLower(name).find(needle) != std::string::npos) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace Vantu
