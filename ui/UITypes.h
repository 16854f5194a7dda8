#pragma once

namespace Vantu::UI {
/// Registers the serializable classes of ui/ with the engine's type registry.
void RegisterUITypes();
}  // namespace Vantu::UI
