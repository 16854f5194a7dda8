#pragma once

namespace Vantu {

/// Registers the haptics service component with the engine's type registry.
void RegisterHapticsTypes();

}  // namespace Vantu
