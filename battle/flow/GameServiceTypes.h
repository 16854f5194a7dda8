#pragma once

namespace Vantu {

/// Registers the game service's component with the type registry.
void RegisterGameServiceTypes();

}  // namespace Vantu
