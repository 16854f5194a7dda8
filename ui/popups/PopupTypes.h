#pragma once

namespace Vantu::UI {
/// Registers the general popups (settings, rate-us, information box and
/// purchase loading screen) with the type registry. Safe to call again.
void RegisterPopupTypes();
}  // namespace Vantu::UI
