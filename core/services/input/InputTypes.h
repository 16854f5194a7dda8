#pragma once

namespace Vantu {

/// Registers the input service component with the engine's type registry.
void RegisterInputTypes();

}  // namespace Vantu
