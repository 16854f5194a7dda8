#pragma once

namespace Vantu::UI {

/// Registers the layout and motion components of the UI framework with the
/// engine's type registry.
void RegisterLayoutComponentTypes();

}  // namespace Vantu::UI
