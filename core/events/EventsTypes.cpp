/*
 * Registers the service as a component and the two listeners as assets, each under a string that
 * renaming the C++ class would not change.
 */
#include "core/events/EventsTypes.h"

#include "core/events/EventsService.h"
#include "core/events/SoundsListener.h"
#include "core/events/VibrationListener.h"
#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterEventsTypes() {
    TypeRegistry::RegisterComponent<EventsService>("EventsService");
    TypeRegistry::RegisterAsset<SoundsListener>("SoundsListener");
    TypeRegistry::RegisterAsset<VibrationListener>("VibrationListener");
}

}  // namespace Vantu
