/*
 * Builds the double-subscription message; the virtual ToString() supplies the typed event's text.
 */
#include "core/events/VEventBase.h"

#include "core/events/VEventException.h"

namespace Vantu {

void VEventBase::ThrowAlreadySubscribed(const std::string& handlerText) const {
    throw VEventException("Event " + ToString() + " already has subscriber " + handlerText);
}

}  // namespace Vantu
