#pragma once

namespace Vantu::UI {

/// Registers the screens, the popups that belong to them and the menu
/// panels with the type registry.
void RegisterScreenTypes();

}  // namespace Vantu::UI
