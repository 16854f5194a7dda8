#pragma once
#include "core/events/EventsContainerInfo.h"
#include "core/events/IEventsService.h"
#include "core/events/VEventBase.h"
#include <engine/core/StaticSlot.h>
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class ScriptableObject;

namespace Vantu {

/// The registry of every event by its field name, and the service in the
/// services scene that hands it out. Before the first scene loads the app's
/// entry points call CollectEvents, which makes the event object of every
/// hub field; when the service object is created it subscribes the listener
/// assets found under "EventListeners/". The registry owns the events; a
/// static-state reset frees them and clears the hub fields.
class EventsService : public Behaviour, public IEventsService {
public:
    static constexpr const char* PATH_TO_LISTENER_CONFIGS = "EventListeners/";

    /// The service once its object was created, else null.
    static IEventsService* Instance();

    /// Creates and registers the events of every hub of
    /// EventsExtension::GetEventContainers(), then runs each hub's
    /// operations whose name contains "Subscribe".
    static void CollectEvents();
    /// The same over the given containers. A field name already registered
    /// throws std::invalid_argument and ends the collection there: later
    /// fields stay null and no subscribe operation runs.
    static void CollectEvents(const std::vector<const EventsContainerInfo*>& containers);

    /// The registered event of that name, or null; usable before the service exists.
    static VEventBase* FindEvent(const std::string& name);

    VEventBase* GetEventByName(const std::string& name) override;

    /// Calls Subscribe on every asset that is a listener, in order.
    static void SubscribeListeners(const std::vector<ScriptableObject*>& assets);

protected:
    void Awake() override;

private:
    struct Registry {
        std::map<std::string, std::unique_ptr<VEventBase>> eventsByName;
        /// The containers whose fields the registry filled, for the reset.
        std::vector<const EventsContainerInfo*> collected;
    };

    static StaticSlot<Ref<EventsService>> _instance;
    static StaticSlot<Registry> _registry;
};

}  // namespace Vantu
