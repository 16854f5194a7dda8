#pragma once

namespace Vantu {

/// Registers the serializable classes of the events folder (the events
/// service component, the listener assets) with the type registry. Idempotent.
void RegisterEventsTypes();

}  // namespace Vantu
