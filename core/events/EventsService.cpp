/*
 * Fills the name-to-event registry and subscribes the listeners that depend on it. CollectEvents
 * creates each event, keeps ownership in the map and stores a raw pointer in the hub field. Awake
 * comes later: listener assets look their events up by name and skip those not yet registered.
 */
#include "core/events/EventsService.h"

#include "core/events/EventsExtension.h"
#include "core/events/IListener.h"
#include <engine/resources/Resources.h>
#include <engine/resources/ScriptableObject.h>

#include <stdexcept>
#include <string_view>

namespace Vantu {

StaticSlot<Ref<EventsService>> EventsService::_instance("EventsService.Instance");
StaticSlot<EventsService::Registry> EventsService::_registry("EventsService.Events", [](Registry& old) {
    // Fields first: nothing may point at an event once it is freed.
    for (const EventsContainerInfo* container : old.collected) {
        for (const EventFieldInfo& field : container->fields) field.store(nullptr);
    }
});

namespace {

const char* const SUBSCRIBE_OPERATION_MARK = "Subscribe";

}  // namespace

IEventsService* EventsService::Instance() { return _instance->Get(); }

void EventsService::CollectEvents() { CollectEvents(EventsExtension::GetEventContainers()); }

void EventsService::CollectEvents(const std::vector<const EventsContainerInfo*>& containers) {
    for (const EventsContainerInfo* container : containers) {
        // Recorded before its fields are filled, so after a throw halfway the reset still clears
        // this container.
        _registry->collected.push_back(container);
        for (const EventFieldInfo& field : container->fields) {
            // The map is keyed by field name alone, so the same name in two hubs collides, as does
            // collecting a hub twice without a reset.
            auto [entry, added] = _registry->eventsByName.try_emplace(field.name);
            if (!added) throw std::invalid_argument(std::string("An event named ") + field.name + " is already registered");
            entry->second = field.create();
            field.store(entry->second.get());
        }
    }
    // A second pass, because a hub may subscribe to any event: adding a handler to a null field
    // subscribes nothing.
    for (const EventsContainerInfo* container : containers) {
        for (const EventsOperationInfo& operation : container->operations) {
            // Case-sensitive: "SubscribeUI" matches, "UnsubscribeUI" would not.
            if (std::string_view(operation.name).find(SUBSCRIBE_OPERATION_MARK) != std::string_view::npos) {
                operation.call();
            }
        }
    }
}

VEventBase* EventsService::FindEvent(const std::string& name) {
    const auto entry = _registry->eventsByName.find(name);
    return entry != _registry->eventsByName.end() ? entry->second.get() : nullptr;
}

VEventBase* EventsService::GetEventByName(const std::string& name) { return FindEvent(name); }

void EventsService::SubscribeListeners(const std::vector<ScriptableObject*>& assets) {
    for (ScriptableObject* asset : assets) {
        // Assets that are not listeners, and null pointers, cast to null and are skipped.
        if (auto* listener = dynamic_cast<IListener*>(asset)) listener->Subscribe();
    }
}

void EventsService::Awake() {
    _instance = Ref<EventsService>(this);
    SubscribeListeners(Resources::LoadAll<ScriptableObject>(PATH_TO_LISTENER_CONFIGS));
}

}  // namespace Vantu
