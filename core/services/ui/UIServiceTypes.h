#pragma once

namespace Vantu {

/// Registers the UI and phone-storage services for the services scene. Idempotent.
void RegisterUIServiceTypes();

}  // namespace Vantu
