#pragma once

namespace Vantu::UI {
/// Registers the serializable classes of the panel framework with the
/// engine's type registry: the UI controller, the transition, the screen
/// parts asset, the system popups and the image fill of their bars.
void RegisterPanelTypes();
}  // namespace Vantu::UI
